// Builders of the branch and loop nodes the procedural grammars share (DB2's
// db2sqlpl.y, MySQL's mysqlcontrol.y): one per shape of nodes/
// controlnodes.h, for the dialect's node class T, which fill the parts the
// dialects name apart through TControlParts<T>. Included by the generated
// parser sources only.
#pragma once

#include "nodes/controlnodes.h"
#include "nodes/dummynode.h"
#include "parse/grammaractions.h"
#include "parse/sqlbuilders.h"

namespace lz::grammar {

// Else: the ELSE part (parse/sqlbuilders.h's ElsePart), or nil.
template <class T>
TLz_Node* IfNode(P_* P, TSourceToken* If, TLz_Node* Condition, TSourceToken* Then, TLz_List* Body,
                 TLz_List* ElseIfs, TLz_Node* Else, TSourceToken* End, TSourceToken* EndIf) {
  auto* i = P->NewNode<T>();
  i->IfKeyword = If;
  i->Condition = Condition;
  i->ThenKeyword = Then;
  i->*TControlParts<T>::Body = Body;
  i->ElseIfList = ElseIfs;
  i->*TControlParts<T>::Else = Else != nullptr ? KindCast<TLz_DummyNode>(Else) : nullptr;
  i->EndKeyword = End;
  i->EndIfKeyword = EndIf;
  return i;
}

template <class T>
TLz_Node* ElseIfNode(P_* P, TSourceToken* ElseIfWord, TLz_Node* Condition, TSourceToken* Then,
                     TLz_List* Body) {
  auto* e = P->NewNode<T>();
  e->ElseIfKeyword = ElseIfWord;
  e->Condition = Condition;
  e->ThenKeyword = Then;
  e->*TControlParts<T>::Body = Body;
  return e;
}

// A loop's label, body and closing words, which every loop has.
template <class T>
void LoopFrame(T* L, TSourceToken* Label, TLz_List* Body, TSourceToken* End,
               TSourceToken* EndLabel) {
  L->*TControlParts<T>::Label = Label;
  L->*TControlParts<T>::Body = Body;
  L->EndKeyword = End;
  L->*TControlParts<T>::EndLabel = EndLabel;
}

template <class T>
TLz_Node* WhileNode(P_* P, TSourceToken* Label, TSourceToken* While, TLz_Node* Condition,
                    TSourceToken* Do, TLz_List* Body, TSourceToken* End, TSourceToken* EndWhile,
                    TSourceToken* EndLabel) {
  auto* w = P->NewNode<T>();
  LoopFrame(w, Label, Body, End, EndLabel);
  w->WhileKeyword = While;
  w->Condition = Condition;
  w->DoKeyword = Do;
  w->EndWhileKeyword = EndWhile;
  return w;
}

template <class T>
TLz_Node* RepeatNode(P_* P, TSourceToken* Label, TSourceToken* Repeat, TLz_List* Body,
                     TSourceToken* Until, TLz_Node* Condition, TSourceToken* End,
                     TSourceToken* EndRepeat, TSourceToken* EndLabel) {
  auto* r = P->NewNode<T>();
  LoopFrame(r, Label, Body, End, EndLabel);
  r->RepeatKeyword = Repeat;
  r->UntilKeyword = Until;
  r->Condition = Condition;
  r->EndRepeatKeyword = EndRepeat;
  return r;
}

template <class T>
TLz_Node* LoopNode(P_* P, TSourceToken* Label, TSourceToken* Loop, TLz_List* Body,
                   TSourceToken* End, TSourceToken* EndLoop, TSourceToken* EndLabel) {
  auto* l = P->NewNode<T>();
  LoopFrame(l, Label, Body, End, EndLabel);
  l->LoopKeyword = Loop;
  l->EndLoopKeyword = EndLoop;
  return l;
}

}  // namespace lz::grammar

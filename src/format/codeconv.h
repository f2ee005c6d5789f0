// Formatted SQL as source code of another language: the escaping of a line
// for the language's string literal, the code templates around the lines,
// and the converter front end over a parser component.
#pragma once

#include <string>

#include "base/lzbasetype.h"
#include "platform/widestr.h"

namespace lz {

class TCustomZelkorSqlParser;

// One line of SQL as the text of the format's string literal: whatever the
// line holds (strings, comments, names), the literal holds it unchanged.
WideString EscapeCodeLine(TOutputFormat Format, WideStringView Line);

// The lines of Text, each escaped, between the format's line prefix and
// suffix, after its declaration. Pro*C and Pro*COBOL embed the SQL as it is;
// PlsqlBlock chooses Pro*C's EXECUTE form. No lines give no text.
WideString WrapInCodeTemplates(TOutputFormat Format, WideStringView Text, WideStringView VarName,
                               bool PlsqlBlock);

// The variable name the code templates of the run on this thread use: the
// name the component's ToCsharp, ToJava ... entry was given, else the options'
// CodeVariableName.
WideString CodeVariableNameOfRun();

// The demo's conversion tab: each entry runs the component's entry of the
// same name. The component is not owned.
class TLzLangConverter {
 public:
  explicit TLzLangConverter(TCustomZelkorSqlParser* Parser) : FParser(Parser) {}

  WideString ToCsharp(WideStringView VarName);
  WideString ToCsharpSbd(WideStringView VarName);
  WideString ToVb(WideStringView VarName);
  WideString ToVbSbd(WideStringView VarName);
  WideString ToJava(WideStringView VarName);
  WideString ToJavaSbf(WideStringView VarName);
  WideString ToVc(WideStringView VarName);
  WideString ToPascal(WideStringView VarName);
  WideString ToPhp(WideStringView VarName);
  // The variable name is not used by the embedded-SQL forms.
  WideString ToProC(WideStringView VarName);
  WideString ToProCobol(WideStringView VarName);
  // The RTF of the format (ofrtf for a format that is not RTF) as 8-bit
  // text; characters outside the code page are RTF Unicode escapes.
  std::string ToRtf(TOutputFormat Format);
  // The script of the last parse in its input layout with the case options
  // applied, up to its last significant token.
  WideString ToTextModifyCase();

 private:
  TCustomZelkorSqlParser* FParser;
};

}  // namespace lz

/*
 * Turns grammar text or grammar files into a TGenerated and lets tests look into the result or run
 * it. StateWithKernel finds a state by the text that ItemString gives its kernel items, so a test
 * needs no fixed state numbers. Parse drives the generated tables with a stack of states and a
 * parallel stack of values, and reports a tree, the reductions and the place of an error. The
 * functions share no state; what links them is the TGeneration passed in.
 */
#include "lalrgen_test_util.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace lz::lalrgen::test {

std::string GrammarPath(const std::string& name) {
  return std::string(LZ_SOURCE_DIR) + "/tests/tools/lalrgen/grammars/" + name;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TGenerated GenerateText(const std::string& text, const std::string& name) {
  TGenerated out;
  out.Ok = Generate({{name, text}}, out.Gen, out.Diag);
  return out;
}

TGenerated GenerateFile(const std::string& grammarName) {
  std::string path = GrammarPath(grammarName);
  TGenerated out;
  out.Ok = Generate({{path, ReadText(path)}}, out.Gen, out.Diag);
  return out;
}

int SymbolIndex(const TGrammar& g, const std::string& name) {
  for (size_t i = 0; i < g.Symbols.size(); ++i) {
    // A character literal is stored with its quotes, so both spellings are tried: "+" finds the
    // symbol '+' and NUM finds NUM. An unknown name throws, so a typing error in a test input does
    // not pass for a syntax error.
    if (g.Symbols[i].Name == name || g.Symbols[i].Name == "'" + name + "'") {
      return static_cast<int>(i);
    }
  }
  throw std::runtime_error("no symbol " + name);
}

int32_t Code(const TGrammar& g, const std::string& name) {
  return g.Symbols[SymbolIndex(g, name)].Code;
}

std::string ItemString(const TGeneration& gen, int item) {
  const TGrammar& g = gen.Grammar;
  const TItems& it = gen.Automaton.Items;
  const TRule& r = g.Rules[it.Rule[item]];
  std::string out = g.Symbols[r.Lhs].Name + ":";
  // Runs one step past the right side, so that a dot at the end is written too: a complete item
  // reads "a: 'y' .".
  for (size_t i = 0; i <= r.Rhs.size(); ++i) {
    if (static_cast<int>(i) == it.Dot[item]) out += " .";
    if (i < r.Rhs.size()) out += " " + g.Symbols[r.Rhs[i]].Name;
  }
  return out;
}

int StateWithKernel(const TGeneration& gen, const std::vector<std::string>& items) {
  std::vector<std::string> want = items;
  // Both lists are sorted before the comparison, so the order of the items does not matter, but a
  // missing or additional item does.
  std::sort(want.begin(), want.end());
  for (size_t s = 0; s < gen.Automaton.States.size(); ++s) {
    std::vector<std::string> have;
    for (int item : gen.Automaton.States[s].Kernel) have.push_back(ItemString(gen, item));
    std::sort(have.begin(), have.end());
    if (have == want) return static_cast<int>(s);
  }
  return -1;
}

TParseRun Parse(const TGeneration& gen, const std::string& input) {
  const TTables& t = gen.Tables;
  std::vector<std::string> words;
  std::istringstream in(input);
  for (std::string w; in >> w;) words.push_back(w);
  size_t next = 0;

  TParseRun run;
  // The two stacks grow and shrink together; the empty value only pairs with start state 0.
  std::vector<int> states = {0};
  std::vector<std::string> values = {""};
  int32_t lookahead = -1;
  std::string word;
  for (int steps = 0; steps < 100000; ++steps) {
    int state = states.back();
    int action;
    // Zero here means that the state has no default reduction, whereas a zero in an action entry
    // means accept.
    if (t.DefaultAction[state] != 0) {
      action = t.DefaultAction[state];
    } else {
      // A negative lookahead means that none is held. It survives reductions and is cleared by a
      // shift, so a word is consumed once. After the last word, $end is supplied as code 0.
      if (lookahead < 0) {
        word = next < words.size() ? words[next++] : "$end";
        lookahead = word == "$end" ? 0 : Code(gen.Grammar, word);
      }
      bool found = false;
      for (int i = t.ActionLow[state]; i <= t.ActionHigh[state]; ++i) {
        if (t.Actions[i].Symbol == lookahead) {
          action = t.Actions[i].Action;
          found = true;
          break;
        }
      }
      if (!found) {
        run.ErrorState = state;
        run.ErrorWord = word;
        return run;
      }
      if (action == 0) {
        run.Accepted = true;
        run.Tree = values.back();
        return run;
      }
      if (action > 0) {
        states.push_back(action);
        values.push_back(word);
        lookahead = -1;
        continue;
      }
    }
    // Actions count rules from 1 and the vector from 0: action -3 reduces by rule 3, found at
    // Rules[2].
    int rule = -action;
    run.Reductions.push_back(rule);
    const TTableRule& r = t.Rules[rule - 1];
    // Copied before the stacks are cut. An empty rule has Length 0, so nothing is popped and its
    // value becomes "()".
    std::vector<std::string> parts(values.end() - r.Length, values.end());
    states.resize(states.size() - r.Length);
    values.resize(values.size() - r.Length);
    std::string value = parts.size() == 1 ? parts[0] : "(";
    if (parts.size() != 1) {
      for (size_t i = 0; i < parts.size(); ++i) value += (i ? " " : "") + parts[i];
      value += ")";
    }
    // The goto is looked up in the state uncovered by the pop, not in the one that decided the
    // reduction.
    int from = states.back();
    int target = -1;
    for (int i = t.GotoLow[from]; i <= t.GotoHigh[from]; ++i) {
      if (t.Gotos[i].Nonterminal == r.LhsSymbol) target = t.Gotos[i].NextState;
    }
    if (target < 0) throw std::runtime_error("no goto from state " + std::to_string(from));
    states.push_back(target);
    values.push_back(value);
  }
  throw std::runtime_error("the parse does not end");
}

std::string ExpectedTokensText(const TTables& t, int state,
                               const std::vector<std::pair<int32_t, std::string>>& names) {
  auto nameOf = [&](int32_t code) -> const std::string* {
    for (const auto& [c, n] : names) {
      if (c == code) return &n;
    }
    return nullptr;
  };
  std::vector<std::string> out;
  for (int i = t.ActionLow[state]; i <= t.ActionHigh[state]; ++i) {
    if (t.Actions[i].Symbol == ';' && t.Actions[i].Action < 0) out.push_back(";");
  }
  // The limit of 20 counts a ";" placed by the first pass. Symbols missing from names are skipped
  // and take no place.
  for (int i = t.ActionLow[state]; i <= t.ActionHigh[state] && out.size() < 20; ++i) {
    if (const std::string* n = nameOf(t.Actions[i].Symbol)) out.push_back(*n);
  }
  if (out.empty()) return "Unknown";
  std::string text;
  for (std::string n : out) {
    for (char& c : n) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    text += n + " ";
  }
  return text;
}

}  // namespace lz::lalrgen::test

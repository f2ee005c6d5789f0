// A visitor as a user of the library would write one: walked over a parsed
// statement, it turns every quoted string literal into a "?" placeholder.
// The change is made in the tokens, so the statement's text and the text of
// every node over them show it.
#pragma once

#include "base/lzbasevisitor.h"

namespace lz {
class TCustomSqlStatement;
}  // namespace lz

namespace lz::demo {

class TLzParseTreeVisitor : public TLzVisitorAbs {
 public:
  static constexpr std::string_view StaticClassName() noexcept { return "TLzParseTreeVisitor"; }
  std::string_view ClassName() const noexcept override { return StaticClassName(); }

  // Walks Statement when one is set; answers 0.
  int32_t Run();
  void Visit(TLzVisitedAbs* Obj) override;

  TCustomSqlStatement* Statement = nullptr;  // not owned
};

}  // namespace lz::demo

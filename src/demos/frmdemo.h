// The demo window: one tab sheet per facility of the library, the six parser
// components it owns (one per dialect and one for the generic vendor), and
// the dialect list that picks the component every handler works with.
//
// The controls carry the object names the handlers know them by. Handlers are
// public so that tests drive them without a display; the window reaches the
// desktop only through the injected dialogs and shell.
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>
#include <vector>

#include "base/lzfmtopt.h"
#include "demos/demomessages.h"
#include "demos/demoprogress.h"
#include "demos/demoservices.h"
#include "demos/demowidgets.h"
#include "demos/xmldom.h"
#include "engine/lzsqlparser.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lz {
class TDeleteSqlStatement;
class TInsertSqlStatement;
class TSelectSqlStatement;
class TUpdateSqlStatement;
class TLzJoin;
class TLzJoinItem;
class TLzJoinItems;
class TLzJoinList;
}  // namespace lz

namespace lz::demo {

class TLogger;

struct TDemoServices {
  IDialogs* Dialogs = nullptr;
  IShell* Shell = nullptr;
  TLogger* Logger = nullptr;
};

class Tfrmdemo : public QMainWindow {
 public:
  // Runs FormCreate.
  explicit Tfrmdemo(TDemoServices services, QWidget* parent = nullptr);
  // Runs FormDestroy.
  ~Tfrmdemo() override;

  // ---- window ------------------------------------------------------------------------
  void FormCreate();
  void FormActivate();
  void FormDestroy();
  // The component of the selected dialect, the generic one when none is
  // selected; it stays the window's.
  TZelkorSqlParser& GetSelectedParser();
  TDbVendor SelectedVendor() const;
  // The folder the General tab's open dialog starts in.
  const WideString& OpenDialog1InitialDir() const { return openDialog1Dir_; }
  // Says in the status bar that a facility is not in this build yet.
  void NotInThisBuild(const WideString& facility);
  // A sheet was brought to the front: the status bar drops what the last
  // sheet said there.
  void PageShown(int index);
  // Runs call, a run of parser, keeping the window responsive: on a worker
  // thread while a progress dialog offers Stop, unless a handler assigned to
  // the component could reach a control (then here, as a plain call). Run,
  // when given, is the caller's own, for the slices it does afterwards.
  // False when the user stopped the run: its results are not to be shown.
  bool RunLong(TZelkorSqlParser& parser, const WideString& label, const std::function<void()>& call,
               TLongRun* run = nullptr);
  // Whether a handler assigned to the component must run on the window's
  // thread: any but the Variables tab's askers, which take themselves there.
  static bool CallsBack(const TZelkorSqlParser& parser);
  // The controls the handlers write results and messages to (they wrap).
  std::vector<QPlainTextEdit*> OutputMemos() const;
  std::vector<QTextEdit*> OutputRichEdits() const;
  // Runs a handler as the event loop does: whatever it throws is shown in
  // the error box and goes no further.
  void Guarded(const std::function<void()>& handler);

  // ---- General tab -----------------------------------------------------------------------
  void rbreadfromstringsClick();
  void rbReadfromfileClick();
  void rbSavetofileClick();
  void rbSavetostringsClick();
  void btninputfileClick();
  void BtnParseClick();
  void ShowStatementParts(TZelkorSqlParser& parser);
  // One statement's parts, a line each (a query's set operands described in
  // turn).
  WideString DescribeSelectStatement(TSelectSqlStatement* s);
  WideString DescribeDeleteStatement(TDeleteSqlStatement* s);
  WideString DescribeInsertStatement(TInsertSqlStatement* s);
  WideString DescribeUpdateStatement(TUpdateSqlStatement* s);

  // ---- Pretty print tab: the highlight elements and their style -------------------------------
  void lbelementsClick();
  void cbelementChange();
  void cbstyleboldClick();
  void cbstyleitalicClick();
  void cbstyleunderlineClick();
  void cbstylestrikeoutClick();

  // ---- the components ------------------------------------------------------------------------
  std::unique_ptr<TZelkorSqlParser> GenericParser, OracleParser, MssqlParser, MysqlParser,
      AccessParser, Db2Parser;
  // The statement last visited by the inspect and find-variable loops; it
  // belongs to the component that parsed it.
  TCustomSqlStatement* CurrentStatement = nullptr;

  // ---- window-level controls --------------------------------------------------------------------
  QLabel* Label1;
  QComboBox* cbdbvendor;
  QLabel* Label13;
  TPageControl* PageControl1;
  TStatusPanels* StatusBar1;
  // The XML tab's document (its tree is built from the script's XML).
  TXmlDocument XMLDocument1;

  // ---- tab sheets, in page order --------------------------------------------------------------------
  QWidget *TabSheet1, *ts2, *tsdbexplorer, *tsxml, *TabSheet2, *TabSheet3, *TabSheet4, *TabSheet5,
      *TabSheet6, *tsvisitor, *tsbuildsql, *tsModifyExpr, *tsjoinconvertor, *TabSheet7;

  // General
  QGroupBox *GroupBox2, *GroupBox3, *GroupBox4;
  QRadioButton *rbReadfromfile, *rbreadfromstrings, *rbSavetofile, *rbSavetostrings;
  QLineEdit *edinputsqlfile, *edoutputsqlfile;
  QPushButton *btninputfile, *BtnParse;
  QRadioButton *rbchecksyntax, *rbprettyprint, *rbgetclause;
  TRichEdit *reinputsqlstrings, *mmsqlfile;

  // Pretty print
  QLabel *Label9, *Label11;
  TRichEdit *sqlinput, *sqloutput;
  TRadioGroup *rg_caseoption, *rgidentcase, *rg_keywordalign, *rg_listoption, *rg_lf_comma,
      *rg_lf_andor;
  QCheckBox *cbselectiteminnewline, *cbfromclauseinnewline, *cbalignaliasinselectlist;
  QPushButton *btnpp, *btnpp_rtf, *btnTolang;
  QComboBox* cmblanguages;
  TListBox* lbelements;
  TColorBox* cbelement;
  QGroupBox* GroupBox1;
  QCheckBox *cbstylebold, *cbstyleitalic, *cbstyleunderline, *cbstylestrikeout;
  // Pretty print: formatting and conversion
  void btnppClick();
  void btnpp_rtfClick();
  void btnTolangClick();
  // Formats the input as plain text or as highlighted RTF, timing the run.
  void PrettyPrintDemo(bool plainText);
  // The layout options of the tab's radio groups and check boxes into FmtOpt().
  void ReadFormatOptions();

  // db object explorer
  QLabel *Label21, *Label20;
  TTreeView* treeviewdbexplorer;
  TRichEdit* redbexplorer;
  TMemo* mmdbexplorer;
  QPushButton* btndbexplorer;
  // db object explorer: handlers
  void tsdbexplorerShow();
  void btndbexplorerClick();
  void treeviewdbexplorerClick();

  // XML Demo
  TTreeView* TreeView1;
  TMemo* Memo1;
  QPushButton *Button11, *btnonlinexmldemo;
  TRichEdit* memo2;
  // XML Demo: handlers
  void Button11Click();
  void btnonlinexmldemoClick();
  // Run, when given, turns the event loop while the tree grows and may stop it.
  void ShowXmlTree(const TXmlDocument& document, TTreeView& tree, TLongRun* run = nullptr);
  // The DOM node's children, and theirs, under treeNode (null: the top level).
  void AddXmlNodeToTree(TTreeView& tree, QTreeWidgetItem* treeNode, const TXmlNode& domNode,
                        TLongRun* run = nullptr);

  // Modify SQL
  QLabel* Label2;
  TMemo *mminput, *mmoutput;
  QPushButton *Button18, *Button19, *Button20, *Button21, *Button22, *Button23, *Button17,
      *Button16;
  // Modify SQL: the handlers
  void Button18Click();
  void Button19Click();
  void Button20Click();
  void Button21Click();
  void Button22Click();
  void Button23Click();
  void Button17Click();
  void Button16Click();
  // The modify-table-hint button does nothing.
  void btntablehintClick() {}
  // An AND/OR chain one operand a line: the left operand split further, each
  // right operand written after its "and " or "or "; empty for no expression.
  static WideString GetTopLevelExprText(TLz_Node* Expression);

  // SQL Objects Inspector
  QLabel* Label6;
  TMemo *mmsqls, *mmerrors, *mminspectedobjs;
  TTreeView* tvsqlobjects;
  QPushButton *btninspect, *btnInspectbyEvent, *btnFetchDBObject, *btnexprgetdbobj;
  // SQL Objects Inspector: the handlers
  void btninspectClick();
  // One statement's inspected objects under a "DB Objects" node of the tree,
  // a group node per kind; nothing for an empty list.
  void ShowInspectedObjects(TLzObjectList<TLzInspectDBObj>* Objects, TTreeView* Tree);
  void btnInspectbyEventClick();
  // The table-token handler of the replace-table run: "view_" before every
  // table name, inside its quotes or brackets.
  void RenameTableToken(TLzComponent* Sender, TSourceToken* Token, TCustomSqlStatement* Statement);
  void btnFetchDBObjectClick();
  void btnexprgetdbobjClick();

  // Join Table
  QLabel* Label7;
  TMemo* mm1;
  TTreeView *tv1, *tv2;
  QPushButton* Button5;
  // Join Table: the FROM joins as the model holds them (tv1) and with each
  // join's items under the item their ON condition names (tv2).
  void Button5Click();
  void ShowJoinTree(TTreeView* tree, TLzJoinList* joins);
  void ShowOrderedJoinTree(TTreeView* tree, TLzJoinList* joins);
  void AddJoinNode(QTreeWidgetItem* node, TLzJoin* join);
  void AddOrderedJoinNode(QTreeWidgetItem* node, TLzJoin* join);
  void AddJoinItemsNode(QTreeWidgetItem* node, const TLzJoinItems& items);
  // The items whose order index is key, each with the items ordered under it.
  void AddOrderedJoinItems(QTreeWidgetItem* node, int32_t key, const TLzJoinItems& items);
  void AddJoinItemNode(QTreeWidgetItem* node, TLzJoinItem* item);
  void AddOrderedJoinItemNode(QTreeWidgetItem* node, TLzJoinItem* item);

  // Variables
  TMemo *Memo3, *Memo4, *Memo15;
  QPushButton *btnfindvariable, *btnremovevarinwhere, *btnremovefieldinwhereclause,
      *btnisfieldinexpr;
  QLabel *Label18, *Label19;
  QLineEdit *edvars, *edfields;
  // Variables: the variables of every statement, with the values asked for
  // through the component's events; the field check and the two removals
  // run on a SQL Server component of their own.
  void btnfindvariableClick();
  void AskSubstitutionValues(TSubstitutionVarList& vars);
  void AskBindVariableValue(TLzComponent* sender, WideStringView name, WideString& value);
  void ReportSqlVariable(TLzComponent* sender, WideStringView name, WideString& value);
  // The component's handlers for the three above: each asks on the window's
  // thread whichever thread the component calls it on, so that a parse with
  // them still runs on a worker (CallsBack lets them through).
  struct TSubstitutionAsker {
    Tfrmdemo* Window;
    void operator()(TSubstitutionVarList& vars) const;
  };
  struct TBindVariableAsker {
    Tfrmdemo* Window;
    void operator()(TLzComponent* sender, WideStringView name, WideString& value) const;
  };
  struct TSqlVariableReporter {
    Tfrmdemo* Window;
    void operator()(TLzComponent* sender, WideStringView name, WideString& value) const;
  };
  void btnisfieldinexprClick();
  void btnremovevarinwhereClick();
  void btnremovefieldinwhereclauseClick();

  // Event Handler
  QLabel *Label10, *Label3;
  QGroupBox *GroupBox5, *GroupBox6, *GroupBox7;
  QCheckBox *cbOnTokenlizerToken, *cbOnGetRawSqlStatement, *cbOnParserToken,
      *cbOnParserTokenError, *cbonstatementfield, *cbonstatementtable;
  QPushButton *Button7, *btngo1, *btngo2;
  TMemo *Memo5, *Memo6;
  // Event Handler: the handlers and what they count and collect
  void Button7Click();
  void btngo1Click();
  void btngo2Click();
  void CountTokenizerToken(TCustomZelkorSqlParser* Sender, TSourceToken* Token);
  void ReportRawStatement(TCustomZelkorSqlParser* Sender, TSqlStatementType Type, int32_t First,
                          int32_t Last);
  void DemoParserToken(TLzComponent* Sender, TSourceToken*& Token, TDbVendor Vendor);
  void DemoParserTokenError(TLzComponent* Sender, TSourceToken*& Token, TDbVendor Vendor,
                            WideStringView ExpectedTokens, uint8_t& Retry, int32_t& StepBack,
                            uint8_t& BackToPrevState);
  void CollectTableToken(TLzComponent* Sender, TSourceToken* Token, TCustomSqlStatement* Statement);
  void CollectFieldToken(TLzComponent* Sender, TSourceToken* Token, TCustomSqlStatement* Statement);
  // Calls of the demo syntax-error handler since it was last set to 0.
  int ErrorRetryCount = 0;
  // Tokens by class, one counter per label of the tokenizer report, in its order.
  std::array<int, 10> TokenKindCounts{};
  // Filled by the table and field handlers during one analysis run.
  std::unique_ptr<TTntStringList> TableTokenLines, FieldTokenLines;

  // Parse tree visitor
  QLabel* Label8;
  TMemo *Memo7, *Memo8;
  QPushButton* Button1;
  // Parse tree visitor tab: the masking visitor over Memo7's statements.
  void Button1Click();

  // Build SQL
  QLabel* Label12;
  TMemo* mmbuildsql;
  QPushButton* btnbuildsql;
  // Build SQL tab: runs the build checks into mmbuildsql.
  void btnbuildsqlClick();

  // Expression
  TMemo *Memo9, *Memo11, *Memo10;
  QPushButton *btnexprvisit, *btnflattenexpr, *btnsetnewvalue;
  TRadioGroup* rgexprvisit;
  TTreeView* TreeView2;
  QLabel *Label4, *Label5, *Label14, *Label15;
  QLineEdit* ednewexprvalue;
  // Expression tab: the walk of the first statement's WHERE condition, and
  // the hidden operand tree with its editor.
  void btnexprvisitClick();
  void btnflattenexprClick();
  void TreeView2Click();
  void btnsetnewvalueClick();
  // A tree node's label: the node's text cut to 20 characters, "..." after a
  // cut.
  static WideString ExpressionNodeLabel(TLz_Node* node);
  // Whether the operand tree still shows statements that are alive: false
  // (and the tree cleared, with CurrentStatement when the tree set it) once
  // the component it came from has parsed again.
  bool ExpressionTreeIsCurrent();
  // The selected component over Memo9's text; errors go to Memo11.
  TZelkorSqlParser& ParseExpressionInput(int32_t& result);
  TZelkorSqlParser* exprTreeParser_ = nullptr;
  uint64_t exprTreeParseCount_ = 0;
  TCustomSqlStatement* exprTreeStatement_ = nullptr;

  // Join convertor
  QLabel *Label16, *Label17;
  TMemo *Memo12, *Memo13, *Memo14;
  // The converted statements' texts into Memo14, a line each.
  void AddStatementTexts(const std::vector<WideString>& texts, TLongRun& run);
  QPushButton *btnoracle, *btnmssqlserver;
  // Join convertor tab: each button rewrites its memo's joins with a fresh
  // component of its vendor into Memo14.
  void btnoracleClick();
  void btnmssqlserverClick();

  // Performance
  QLabel* Label22;
  QLineEdit* edsqlfile;
  QPushButton *Button2, *btnPerformance;
  // Performance: split a script file, then parse its statements one by one,
  // a log line for each step.
  void Button2Click();
  void btnPerformanceClick();
  // The value name of a vendor or statement type, or "unknown sqltype".
  static WideString DbVendorName(TDbVendor vendor);
  static WideString SqlStatementTypeName(TSqlStatementType type);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void BuildWindow();
  void BuildGeneral();
  void BuildPrettyPrint();
  void BuildDbExplorer();
  void BuildXml();
  void BuildModifySql();
  void BuildInspector();
  void BuildJoinTable();
  void BuildVariables();
  void BuildEventHandler();
  void BuildVisitor();
  void BuildBuildSql();
  void BuildExpression();
  void BuildJoinConvertor();
  void BuildPerformance();
  // Connects a button's click to a handler, through Guarded.
  void OnClick(QAbstractButton* button, void (Tfrmdemo::*handler)());
  // The selected element's attributes in the highlight list, or null.
  TLzHighlighterAttributes* SelectedAttributes();

  TBoxGate boxes_;  // over the dialogs given; services_ hands it out
  TDemoServices services_;
  WideString openDialog1Dir_;
  bool destroyed_ = false;
};

// The texts of the dialect list, in entry order.
inline constexpr std::array<TDbVendor, 5> kDialectEntries = {DbVMssql, DbVOracle, DbVMysql,
                                                             DbVAccess, DbVDB2};

}  // namespace lz::demo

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
  // A sheet was brought to the front: the status bar says whether its
  // facility is in this build.
  void PageShown(int index);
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

  // db object explorer
  QLabel *Label21, *Label20;
  TTreeView* treeviewdbexplorer;
  TRichEdit* redbexplorer;
  TMemo* mmdbexplorer;
  QPushButton* btndbexplorer;

  // XML Demo
  TTreeView* TreeView1;
  TMemo* Memo1;
  QPushButton *Button11, *btnonlinexmldemo;
  TRichEdit* memo2;

  // Modify SQL
  QLabel* Label2;
  TMemo *mminput, *mmoutput;
  QPushButton *Button18, *Button19, *Button20, *Button21, *Button22, *Button23, *Button17,
      *Button16;

  // SQL Objects Inspector
  QLabel* Label6;
  TMemo *mmsqls, *mmerrors, *mminspectedobjs;
  TTreeView* tvsqlobjects;
  QPushButton *btninspect, *btnInspectbyEvent, *btnFetchDBObject, *btnexprgetdbobj;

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

  // Parse tree visitor
  QLabel* Label8;
  TMemo *Memo7, *Memo8;
  QPushButton* Button1;

  // Build SQL
  QLabel* Label12;
  TMemo* mmbuildsql;
  QPushButton* btnbuildsql;

  // Expression
  TMemo *Memo9, *Memo11, *Memo10;
  QPushButton *btnexprvisit, *btnflattenexpr, *btnsetnewvalue;
  TRadioGroup* rgexprvisit;
  TTreeView* TreeView2;
  QLabel *Label4, *Label5, *Label14, *Label15;
  QLineEdit* ednewexprvalue;

  // Join convertor
  QLabel *Label16, *Label17;
  TMemo *Memo12, *Memo13, *Memo14;
  QPushButton *btnoracle, *btnmssqlserver;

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
  // Connects a button of a facility not in this build yet.
  void OnClickNotInBuild(QAbstractButton* button, const WideString& facility);
  // The selected element's attributes in the highlight list, or null.
  TLzHighlighterAttributes* SelectedAttributes();

  TDemoServices services_;
  WideString openDialog1Dir_;
  bool destroyed_ = false;
};

// The texts of the dialect list, in entry order.
inline constexpr std::array<TDbVendor, 5> kDialectEntries = {DbVMssql, DbVOracle, DbVMysql,
                                                             DbVAccess, DbVDB2};

}  // namespace lz::demo

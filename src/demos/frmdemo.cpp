// The demo window: its controls, the components it owns, the dialect list and
// the handlers shared by every tab.
#include "demos/frmdemo.h"

#include <atomic>
#include <memory>
#include <optional>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "demos/demotext.h"

namespace lz::demo {

namespace {
// Hands back the pointer with its own type, so that creating, naming and assigning a control fit
// in one expression. The name is what QObject::findChild looks for, and it is read as Latin-1.
template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

// Like the other New functions, this makes a control without a parent. The layout it is added to
// hands it to the page, which then owns and deletes it; a control put in no layout would belong to
// nobody.
QLabel* NewLabel(const char* name, const char* caption) {
  return Named(new QLabel(QString::fromUtf8(caption)), name);
}

QPushButton* NewButton(const char* name, const char* caption) {
  return Named(new QPushButton(QString::fromUtf8(caption)), name);
}

// The state is set before the caller connects any signal, so the starting value runs no handler.
QCheckBox* NewCheck(const char* name, const char* caption, bool checked) {
  auto* c = Named(new QCheckBox(QString::fromUtf8(caption)), name);
  c->setChecked(checked);
  return c;
}

// Radio buttons exclude one another only among the children of one parent, and these have none
// yet. Each group box must therefore be given exactly one button created with true.
QRadioButton* NewRadio(const char* name, const char* caption, bool checked) {
  auto* r = Named(new QRadioButton(QString::fromUtf8(caption)), name);
  r->setChecked(checked);
  return r;
}

QLineEdit* NewEdit(const char* name, const char* text) {
  return Named(new QLineEdit(QString::fromUtf8(text)), name);
}

// A break follows every line, the last one too: Lines({"a", "b"}) gives a, break, b, break, and
// Lines({""}) gives a single break rather than an empty text.
WideString Lines(std::initializer_list<const char*> lines) {
  WideString t;
  for (const char* l : lines) t += Utf8ToWide(l) + WideString(LineBreak);
  return t;
}

TMemo* NewMemo(const char* name, const WideString& text = {}) {
  auto* m = Named(new TMemo, name);
  m->Lines().SetText(text);
  return m;
}

TRichEdit* NewRich(const char* name, const WideString& text = {}) {
  auto* r = Named(new TRichEdit, name);
  r->Lines().SetText(text);
  return r;
}

TTreeView* NewTree(const char* name) { return Named(new TTreeView, name); }

// Works on a copy of the widget's palette and changes one role in it, so the other colours stay as
// they were.
void Colour(QWidget* w, QPalette::ColorRole role, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(role, c);
  w->setPalette(p);
}

// The eight lines of the sample query several tabs start with.
WideString SampleQuery() {
  return Lines({"select last_name,job_id,salary from employees", "where job_id=(select job_id",
                "from employees", "where employee_id=141)", "and salary >", "(select salary",
                "from employees", "where employee_id=141);"});
}

// Sets field before the page is added and before the caller builds its layout on it. Tabs get
// their index in the order of these calls.
QWidget* Sheet(TPageControl* pages, QWidget*& field, const char* name, const char* caption) {
  field = Named(new QWidget, name);
  pages->addTab(field, QString::fromUtf8(caption));
  return field;
}

// With stretch the widgets keep to the left and the free space collects behind them; without it
// they share the full width, as an edit beside its button should. The row has no owner until the
// caller adds it to a layout.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets, bool stretch = true) {
  auto* row = new QHBoxLayout;
  for (QWidget* w : widgets) row->addWidget(w);
  if (stretch) row->addStretch(1);
  return row;
}
}  // namespace

// ---- creation and destruction ------------------------------------------------------------

Tfrmdemo::Tfrmdemo(TDemoServices services, QWidget* parent)
    : QMainWindow(parent), boxes_(*services.Dialogs), services_(services) {
  // Every box the handlers open is fitted and counted per run.
  services_.Dialogs = &boxes_;
  setObjectName(QStringLiteral("frmdemo"));
  // services_.Dialogs must point at boxes_ by now, because BuildPrettyPrint passes that pointer on
  // to the colour box, which keeps it.
  BuildWindow();
  // Needs the finished window: it fills lbelements and then sets the style boxes and the colour
  // box from the first entry.
  FormCreate();
}

// FormDestroy does nothing on a second call, so it does not matter whether it already ran before
// the window is destroyed.
Tfrmdemo::~Tfrmdemo() { FormDestroy(); }

// Makes one component per dialect and a generic one. They live until FormDestroy, and
// GetSelectedParser may be called only between the two, since it dereferences these pointers
// without a test.
void Tfrmdemo::FormCreate() {
  GenericParser = std::make_unique<TZelkorSqlParser>(DbVGeneric);
  OracleParser = std::make_unique<TZelkorSqlParser>(DbVOracle);
  MssqlParser = std::make_unique<TZelkorSqlParser>(DbVMssql);
  MysqlParser = std::make_unique<TZelkorSqlParser>(DbVMysql);
  AccessParser = std::make_unique<TZelkorSqlParser>(DbVAccess);
  Db2Parser = std::make_unique<TZelkorSqlParser>(DbVDB2);

  // The highlight elements whose colour and style the user may change.
  static constexpr std::pair<const char16_t*, TLzHighlightingElement> kElements[] = {
      {u"comment", sfkComment_dh}, {u"Keyword", sfkStandardkeyword}, {u"Identifier", sfkIdentifer},
      {u"Symbol", sfkSymbol},      {u"String", sfkSQString},         {u"Number", sfkNumber},
      {u"Function", sfkFunction},  {u"Datatype", sfkDatatype},       {u"Variable", sfksqlvar},
  };
  lbelements->clear();
  for (const auto& [text, element] : kElements) {
    // The entry carries the address of the attributes themselves, not a copy. What the style and
    // colour handlers write through SelectedAttributes therefore changes the format options
    // directly, with no step to apply it.
    lbelements->AddObject(text, &FmtOpt()->HighlighterAttributes(element));
  }
  lbelements->SetItemIndex(0);
  // Selecting a row from code does not emit itemClicked, so the handler is called by hand to show
  // the first element's style.
  lbelementsClick();
}

void Tfrmdemo::FormDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  // The pointer leads into a statement that one of the components owns, so it is dropped before
  // they are freed.
  CurrentStatement = nullptr;
  GenericParser.reset();
  OracleParser.reset();
  MssqlParser.reset();
  MysqlParser.reset();
  AccessParser.reset();
  Db2Parser.reset();
}

// ActivationChange arrives when the window loses the focus as well as when it gains it; the test
// of isActiveWindow lets only the gain through. The base class sees the event first.
void Tfrmdemo::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    Guarded([this] { FormActivate(); });
  }
}

void Tfrmdemo::FormActivate() {
  // The window is activated again after every message box: the list is filled
  // and set to its first entry only while it does not hold the five dialects,
  // so the user's choice stays.
  bool complete = cbdbvendor->count() == static_cast<int>(kDialectEntries.size());
  // Stops at the first entry whose text differs, as complete is part of the loop's condition. With
  // a wrong count the loop does not run at all, so no missing item is read.
  for (size_t i = 0; complete && i < kDialectEntries.size(); ++i) {
    complete = FromQ(cbdbvendor->itemText(static_cast<int>(i))) ==
               DbVendorNames[static_cast<size_t>(kDialectEntries[i])];
  }
  if (!complete) {
    cbdbvendor->clear();
    // The entries must be added in the order of kDialectEntries: SelectedVendor uses the index in
    // that array, and GetSelectedParser has the same order written into its cases.
    for (TDbVendor v : kDialectEntries) cbdbvendor->addItem(ToQ(DbVendorNames[static_cast<size_t>(v)]));
    cbdbvendor->setCurrentIndex(0);
  } else if (cbdbvendor->currentIndex() < 0) {
    // The list is whole but nothing is chosen; without this GetSelectedParser would fall back to
    // the generic component.
    cbdbvendor->setCurrentIndex(0);
  }
  // Set again on each activation, also when the list was left as it is, so a directory stored here
  // by other code lasts until the window is next activated.
  openDialog1Dir_ = FromQ(QCoreApplication::applicationDirPath()) + u"/test";
}

// Chooses by position in the drop-down, not by its text. An index of -1, as before the first
// activation fills the list, leads to the generic component. A new dialect needs a case here, an
// entry in kDialectEntries and a component in FormCreate.
TZelkorSqlParser& Tfrmdemo::GetSelectedParser() {
  switch (cbdbvendor->currentIndex()) {
    case 0:
      return *MssqlParser;
    case 1:
      return *OracleParser;
    case 2:
      return *MysqlParser;
    case 3:
      return *AccessParser;
    case 4:
      return *Db2Parser;
    default:
      return *GenericParser;
  }
}

// Gives the dialect for the same index GetSelectedParser switches on. The range test catches -1
// before the cast to size_t would turn it into a huge index.
TDbVendor Tfrmdemo::SelectedVendor() const {
  const int i = cbdbvendor->currentIndex();
  if (i < 0 || i >= static_cast<int>(kDialectEntries.size())) return DbVGeneric;
  return kDialectEntries[static_cast<size_t>(i)];
}

// The message stays in the first panel until something else writes there; PageShown blanks it when
// another page is shown.
void Tfrmdemo::NotInThisBuild(const WideString& facility) {
  StatusBar1->SetPanelText(0, u"Not in this build yet: " + facility);
}

namespace {
// Whether handler is assigned and is not one of type Asker.
template <class Asker, class Handler>
bool OtherThan(const Handler& handler) {
  // std::function::target answers a pointer only if the stored callable is exactly of type Asker,
  // so a lambda that merely wraps one counts as another handler. An empty handler gives false.
  return handler && handler.template target<Asker>() == nullptr;
}
}  // namespace

// Tells whether a parse could call a handler that has to run on the window's thread. The three
// asker and reporter types do not count, and a substitution handler counts only while
// ProcessSubstitution is on. OnParserTokenError is not looked at, so a handler there that opens
// boxes does not by itself keep RunLong on this thread.
bool Tfrmdemo::CallsBack(const TZelkorSqlParser& p) {
  return (OtherThan<TSubstitutionAsker>(p.OnSubstitutionVariable) && p.ProcessSubstitution) ||
         p.OnTokenlizerToken || p.OnAfterTokenize || p.OnUnknownStatementToken ||
         p.OnGetRawSqlStatement || p.OnParserToken || OtherThan<TBindVariableAsker>(p.OnBindVariable) ||
         OtherThan<TSqlVariableReporter>(p.OnSqlVariable) || p.OnStatementField ||
         p.OnStatementTable || p.OnField || p.OnTableToken || p.OnBeforeFormatOutput;
}

// Runs call on this thread if the component has handlers that need it, otherwise on a worker, and
// answers false if the run was stopped. A caller with several steps can pass its own run, so that
// one stop covers them together; without one, a run is made for this call alone.
bool Tfrmdemo::RunLong(TZelkorSqlParser& parser, const WideString& label,
                       const std::function<void()>& call, TLongRun* run) {
  // The window's own handlers open boxes: they must run on this thread.
  // (The component's own syntax-error hook reaches nothing of the window.)
  if (CallsBack(parser)) {
    // No run is created on this path, so a call without one of the caller's cannot be stopped and
    // answers true.
    call();
    return run == nullptr || !run->Stopped();
  }
  // Declared before restore and so destroyed after it: the hook loses its pointer to the run while
  // the run still exists.
  std::optional<TLongRun> own;
  if (run == nullptr) run = &own.emplace(this, label);
  // A stopped run reads no further: every statement meets its end at the
  // next token, so that the worker is done within one statement. The
  // statements keep a copy of the hook for their own later parses, which
  // outlive the run: the copy finds the run gone and does nothing.
  auto live = std::make_shared<std::atomic<const TLongRun*>>(run);
  // The lambda holds the shared pointer by value, so the atomic stays alive for as long as any
  // copy of the hook does, even after this function has returned. What it points to is then null.
  parser.OnParserToken = [live](TLzComponent*, TSourceToken*& token, TDbVendor) {
    // Loaded once into a local, so that the test and the use see the same pointer although another
    // thread may store null in between.
    const TLongRun* r = live->load();
    if (r != nullptr && r->Stopped()) token = nullptr;
  };
  struct TRestore {
    TZelkorSqlParser& P;
    std::atomic<const TLongRun*>& Live;
    ~TRestore() {
      // Cleared before the component's own hook, which at once makes the copies the statements
      // hold do nothing.
      Live = nullptr;
      // Null is also what was there before: CallsBack would have answered true for a component
      // with an OnParserToken handler, and this path would not have been taken.
      P.OnParserToken = nullptr;
    }
  } restore{parser, *live};
  // The callers' lambdas write to local variables of the click handlers, such as result, so this
  // must not return before call is done.
  run->OffThread(call);
  if (!run->Stopped()) return true;
  StatusBar1->SetPanelText(0, u"Stopped: " + label);
  return false;
}

// A new memo that shows results belongs in this list, since BuildWindow turns on word wrap for its
// members; a TMemo starts without it. The pointers are set by the Build functions, so the list is
// of use only after those.
std::vector<QPlainTextEdit*> Tfrmdemo::OutputMemos() const {
  return {mmdbexplorer, mmoutput, mmerrors, mminspectedobjs, Memo4, Memo6, Memo8, mmbuildsql,
          Memo11, Memo14};
}

std::vector<QTextEdit*> Tfrmdemo::OutputRichEdits() const { return {mmsqlfile, sqloutput, memo2}; }

// Slots and callbacks of the window come through here. The box run is opened before the handler
// and closed after InvokeGuarded returns, so the error box for an exception still falls within it.
void Tfrmdemo::Guarded(const std::function<void()>& handler) {
  const TBoxGate::TRun run(boxes_);
  InvokeGuarded(*services_.Dialogs, handler);
}

// Uses clicked, which setChecked does not emit, so setting a radio button from code runs no
// handler. The outer lambda keeps the member pointer by value, as it outlives this call; the inner
// one may refer to it, because Guarded runs it at once.
void Tfrmdemo::OnClick(QAbstractButton* button, void (Tfrmdemo::*handler)()) {
  connect(button, &QAbstractButton::clicked, this, [this, handler] { Guarded([&] { (this->*handler)(); }); });
}


// ---- highlight elements of the pretty-print tab ----------------------------------------------

TLzHighlighterAttributes* Tfrmdemo::SelectedAttributes() {
  // No selected row gives null, which the callers test. The cast relies on FormCreate having
  // stored a TLzHighlighterAttributes pointer; an entry with any other kind of object must not be
  // added to this list.
  const int i = lbelements->ItemIndex();
  if (i < 0) return nullptr;
  return static_cast<TLzHighlighterAttributes*>(lbelements->Object(i));
}

void Tfrmdemo::lbelementsClick() {
  TLzHighlighterAttributes* a = SelectedAttributes();
  if (!a) return;
  // Setting a box runs its click handler, which writes the same value back.
  const bool bold = a->StyleBold, italic = a->StyleItalic, underline = a->StyleUnderline,
             strikeout = a->StyleStrikeout;
  // A box emits toggled only if its state changes, and each handler writes just its own attribute,
  // so setting one box cannot disturb the other three.
  cbstylebold->setChecked(bold);
  cbstyleitalic->setChecked(italic);
  cbstyleunderline->setChecked(underline);
  cbstylestrikeout->setChecked(strikeout);
  cbelement->SetSelected(a->Foreground());
  // A colour no entry holds is now the custom entry's colour.
  if (cbelement->currentIndex() == 0) a->SetForeground(cbelement->Selected());
}

// Runs for a choice made by the user; SetSelected in lbelementsClick does not come through here.
void Tfrmdemo::cbelementChange() {
  if (TLzHighlighterAttributes* a = SelectedAttributes()) a->SetForeground(cbelement->Selected());
}

// This and the next three handlers each copy one box into the matching attribute of the selected
// element, and do nothing while no element is selected.
void Tfrmdemo::cbstyleboldClick() {
  if (TLzHighlighterAttributes* a = SelectedAttributes()) a->StyleBold = cbstylebold->isChecked();
}
void Tfrmdemo::cbstyleitalicClick() {
  if (TLzHighlighterAttributes* a = SelectedAttributes()) a->StyleItalic = cbstyleitalic->isChecked();
}
void Tfrmdemo::cbstyleunderlineClick() {
  if (TLzHighlighterAttributes* a = SelectedAttributes()) {
    a->StyleUnderline = cbstyleunderline->isChecked();
  }
}
void Tfrmdemo::cbstylestrikeoutClick() {
  if (TLzHighlighterAttributes* a = SelectedAttributes()) {
    a->StyleStrikeout = cbstylestrikeout->isChecked();
  }
}

// ---- building the window --------------------------------------------------------------------

void Tfrmdemo::BuildWindow() {
  setWindowTitle(QStringLiteral("Zelkor SQL Parser Demo"));
  resize(901, 647);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // Relies on the resize above, since rect() gives the new size: its centre is (450, 323). On a
    // free area of 1920 by 1080 starting at (0, 0), whose centre is (959, 539), the window goes to
    // (509, 216).
    move(screen->availableGeometry().center() - rect().center());
  }

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  Label1 = NewLabel("Label1", "SQL Dialect:");
  // A label does not paint its background by default; without this the Window colour set next
  // would not show.
  Label1->setAutoFillBackground(true);
  Colour(Label1, QPalette::Window, QColor(0, 255, 255));
  cbdbvendor = Named(new QComboBox, "cbdbvendor");
  cbdbvendor->setEditable(false);
  // The list is still empty here, as FormActivate fills it later, so the width is not left to its
  // content.
  cbdbvendor->setMinimumWidth(120);
  Label13 = NewLabel("Label13",
                     "This demo illustrate main features of Zelkor SQL Parser created by Tovrane "
                     "Software at https://www.tovrane.example/");
  Colour(Label13, QPalette::WindowText, QColor(255, 0, 255));
  // The banner never widens the window: it takes a second line instead.
  Label13->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  Label13->setWordWrap(true);
  auto* top = Row({Label1, cbdbvendor, Label13}, false);
  // The row was made without a trailing stretch, and the banner's own width is ignored, so this
  // factor is what gives it the space the dialect list leaves.
  top->setStretchFactor(Label13, 1);
  layout->addLayout(top);

  PageControl1 = Named(new TPageControl(2), "PageControl1");
  layout->addWidget(PageControl1, 1);
  setCentralWidget(central);
  StatusBar1 = Named(new TStatusPanels, "StatusBar1");
  setStatusBar(StatusBar1);

  // The order of these calls is the order of the tabs. They also set the control pointers that the
  // lines below and the handlers use, so nothing may reach for a control before its page is built.
  BuildGeneral();
  BuildPrettyPrint();
  BuildDbExplorer();
  BuildXml();
  BuildModifySql();
  BuildInspector();
  BuildJoinTable();
  BuildVariables();
  BuildEventHandler();
  BuildVisitor();
  BuildBuildSql();
  BuildExpression();
  BuildJoinConvertor();
  BuildPerformance();
  // What the handlers write (messages, errors, reports) wraps at the
  // memo's edge, so that a long line shows whole.
  for (QPlainTextEdit* out : OutputMemos()) out->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  for (QTextEdit* out : OutputRichEdits()) out->setLineWrapMode(QTextEdit::WidgetWidth);
  PageControl1->setCurrentWidget(TabSheet7);
  // Assigned after the first page has been chosen, so opening the window does not run PageShown.
  PageControl1->OnChange = [this](int index) { Guarded([this, index] { PageShown(index); }); };
}

// Fills the explorer page when it is the one shown, then blanks the first panel, so that a message
// such as "Stopped: ..." does not stay over a page it has nothing to do with.
void Tfrmdemo::PageShown(int index) {
  if (PageControl1->widget(index) == tsdbexplorer) tsdbexplorerShow();
  StatusBar1->SetPanelText(0, u"");
}

void Tfrmdemo::BuildGeneral() {
  Sheet(PageControl1, TabSheet1, "TabSheet1", "General");
  auto* grid = new QGridLayout(TabSheet1);

  GroupBox2 = Named(new QGroupBox, "GroupBox2");
  // The starting choice reads from strings and writes to strings, so the tab works without a file
  // name.
  rbReadfromfile = NewRadio("rbReadfromfile", "Parse SQL from file", false);
  rbreadfromstrings = NewRadio("rbreadfromstrings", "Parse SQL from strings", true);
  edinputsqlfile = NewEdit("edinputsqlfile", "");
  btninputfile = NewButton("btninputfile", "Choose");
  auto* g2 = new QVBoxLayout(GroupBox2);
  g2->addLayout(Row({rbReadfromfile, rbreadfromstrings}));
  g2->addLayout(Row({edinputsqlfile, btninputfile}, false));

  GroupBox3 = Named(new QGroupBox, "GroupBox3");
  rbSavetofile = NewRadio("rbSavetofile", "Save to file", false);
  rbSavetostrings = NewRadio("rbSavetostrings", "Save formatted SQL to strings", true);
  edoutputsqlfile = NewEdit("edoutputsqlfile", "");
  auto* g3 = new QVBoxLayout(GroupBox3);
  g3->addLayout(Row({rbSavetofile, rbSavetostrings}));
  g3->addWidget(edoutputsqlfile);

  GroupBox4 = Named(new QGroupBox(QStringLiteral("What to do")), "GroupBox4");
  rbchecksyntax = NewRadio("rbchecksyntax", "Check syntax", true);
  rbprettyprint = NewRadio("rbprettyprint", "Pretty print", false);
  rbgetclause = NewRadio("rbgetclause", "Get  all parts of statement", false);
  BtnParse = NewButton("BtnParse", "Go");
  auto* g4 = new QVBoxLayout(GroupBox4);
  g4->addLayout(Row({rbchecksyntax, rbprettyprint, rbgetclause}));
  g4->addLayout(Row({BtnParse}));

  reinputsqlstrings = NewRich("reinputsqlstrings", Lines({"/* input test sql here */",
                                                          "Select first_name from emp;"}));
  mmsqlfile = NewRich("mmsqlfile", Lines({""}));

  grid->addWidget(GroupBox2, 0, 0);
  grid->addWidget(GroupBox3, 0, 1);
  grid->addWidget(GroupBox4, 1, 0, 1, 2);
  grid->addWidget(reinputsqlstrings, 2, 0);
  grid->addWidget(mmsqlfile, 2, 1);
  // The row of the two editors takes the spare height; the group boxes above keep theirs.
  grid->setRowStretch(2, 1);

  OnClick(rbReadfromfile, &Tfrmdemo::rbReadfromfileClick);
  OnClick(rbreadfromstrings, &Tfrmdemo::rbreadfromstringsClick);
  OnClick(rbSavetofile, &Tfrmdemo::rbSavetofileClick);
  OnClick(rbSavetostrings, &Tfrmdemo::rbSavetostringsClick);
  OnClick(btninputfile, &Tfrmdemo::btninputfileClick);
  OnClick(BtnParse, &Tfrmdemo::BtnParseClick);
}

void Tfrmdemo::BuildPrettyPrint() {
  Sheet(PageControl1, ts2, "ts2", "Pretty print");
  auto* grid = new QGridLayout(ts2);
  Label9 = NewLabel("Label9", "Input:");
  Label11 = NewLabel("Label11", "Please check help document for more format options");
  Colour(Label11, QPalette::WindowText, QColor(255, 0, 0));
  sqlinput = NewRich("sqlinput", SampleQuery());
  sqloutput = NewRich("sqloutput");

  // Both case groups share these texts but start differently: index 0, Uppercase, for the first
  // and index 1, Lowercase, for identifiers. ItemIndex is the position here, so a reordering
  // changes what a given index means.
  const std::vector<QString> cases = {"Uppercase", "Lowercase", "InitCap", "No change",
                                      "Cap each word"};
  rg_caseoption = Named(new TRadioGroup("Case options", cases, 0), "rg_caseoption");
  rgidentcase = Named(new TRadioGroup("Identifier case", cases, 1), "rgidentcase");
  rg_keywordalign = Named(new TRadioGroup("Keyword align", {"Left", "Right"}, 0), "rg_keywordalign");
  rg_listoption = Named(new TRadioGroup("rg_listoption", {"Stacked", "Wrapped"}, 0), "rg_listoption");
  rg_lf_comma = Named(new TRadioGroup("Linefeed with comma",
                                      {"After", "Before", "Before space", "No linebreak"}, 0),
                      "rg_lf_comma");
  rg_lf_andor = Named(new TRadioGroup("Linefeed with and/or",
                                      {"Before and/or", "After and/or", "No linebreak"}, 0),
                      "rg_lf_andor");
  cbselectiteminnewline = NewCheck("cbselectiteminnewline", "Select item in new line", false);
  cbfromclauseinnewline = NewCheck("cbfromclauseinnewline", "From clause in new line", false);
  cbalignaliasinselectlist = NewCheck("cbalignaliasinselectlist", "Align alias in select list", false);
  btnpp = NewButton("btnpp", "Pretty Print   (plain text)");
  btnpp_rtf = NewButton("btnpp_rtf", "Pretty Print (rich text)");
  btnTolang = NewButton("btnTolang", "Convert sql to other languages");
  cmblanguages = Named(new QComboBox, "cmblanguages");
  for (const char* name :
       {"ofSql", "ofCsharp", "ofCsharpsbd", "ofvb", "ofvbsbd", "ofjava", "ofjavasbf", "ofvc",
        "ofpascal", "ofphp", "ofproc", "ofprocobol", "ofhtml", "ofhtml2", "ofhtmlkeeplayout",
        "ofhtmlkeeplayout2", "ofhtmlkeeplayoutmodifycase", "ofhtmlkeeplayout2modifycase",
        "oftxtmodifycase", "ofxml", "ofdbobject"}) {
    cmblanguages->addItem(QString::fromLatin1(name));
  }
  // Qt selects the first item when one is added to an empty drop-down; this takes the selection
  // back, so the user has to choose a language.
  cmblanguages->setCurrentIndex(-1);
  // Left empty here; FormCreate adds the elements together with the attributes they carry.
  lbelements = Named(new TListBox, "lbelements");
  cbelement = Named(new TColorBox, "cbelement");
  cbelement->SetDialogs(services_.Dialogs);
  GroupBox1 = Named(new QGroupBox(QStringLiteral("Style")), "GroupBox1");
  cbstylebold = NewCheck("cbstylebold", "Bold", false);
  cbstyleitalic = NewCheck("cbstyleitalic", "Italic", false);
  cbstyleunderline = NewCheck("cbstyleunderline", "Underline", false);
  cbstylestrikeout = NewCheck("cbstylestrikeout", "strikeout", false);
  auto* g1 = new QVBoxLayout(GroupBox1);
  for (QWidget* w : {cbstylebold, cbstyleitalic, cbstyleunderline, cbstylestrikeout}) g1->addWidget(w);

  auto* options = new QGridLayout;
  options->addWidget(rg_caseoption, 0, 0);
  options->addWidget(rgidentcase, 0, 1);
  options->addWidget(rg_keywordalign, 0, 2);
  options->addWidget(rg_listoption, 1, 0);
  options->addWidget(rg_lf_comma, 1, 1);
  options->addWidget(rg_lf_andor, 1, 2);
  auto* actions = new QVBoxLayout;
  // The casts give the braced list a single element type. A range-for cannot deduce one from a mix
  // of check boxes, buttons and a drop-down; the four check boxes of the style group need no cast.
  for (QWidget* w : {static_cast<QWidget*>(cbselectiteminnewline), static_cast<QWidget*>(cbfromclauseinnewline),
                     static_cast<QWidget*>(cbalignaliasinselectlist), static_cast<QWidget*>(btnpp),
                     static_cast<QWidget*>(btnpp_rtf), static_cast<QWidget*>(btnTolang),
                     static_cast<QWidget*>(cmblanguages)}) {
    actions->addWidget(w);
  }
  auto* style = new QVBoxLayout;
  style->addWidget(lbelements, 1);
  style->addWidget(cbelement);
  style->addWidget(GroupBox1);

  grid->addWidget(Label9, 0, 0);
  grid->addWidget(Label11, 0, 1);
  grid->addWidget(sqlinput, 1, 0);
  grid->addWidget(sqloutput, 1, 1);
  // The style column spans all three rows, beside the labels, the editors and the options; the
  // options below take just the first two columns.
  grid->addLayout(style, 0, 2, 3, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(options);
  bottom->addLayout(actions);
  grid->addLayout(bottom, 2, 0, 1, 2);
  grid->setRowStretch(1, 1);
  lbelements->setMaximumWidth(160);

  OnClick(btnpp, &Tfrmdemo::btnppClick);
  OnClick(btnpp_rtf, &Tfrmdemo::btnpp_rtfClick);
  OnClick(btnTolang, &Tfrmdemo::btnTolangClick);
  // itemClicked comes from the mouse alone, so code that changes the row has to call
  // lbelementsClick itself.
  connect(lbelements, &QListWidget::itemClicked, this, [this] { Guarded([this] { lbelementsClick(); }); });
  cbelement->OnChange = [this] { Guarded([this] { cbelementChange(); }); };
  // A style box runs its handler also when set by the program.
  connect(cbstylebold, &QCheckBox::toggled, this, [this] { Guarded([this] { cbstyleboldClick(); }); });
  connect(cbstyleitalic, &QCheckBox::toggled, this, [this] { Guarded([this] { cbstyleitalicClick(); }); });
  connect(cbstyleunderline, &QCheckBox::toggled, this,
          [this] { Guarded([this] { cbstyleunderlineClick(); }); });
  connect(cbstylestrikeout, &QCheckBox::toggled, this,
          [this] { Guarded([this] { cbstylestrikeoutClick(); }); });
}

void Tfrmdemo::BuildDbExplorer() {
  Sheet(PageControl1, tsdbexplorer, "tsdbexplorer", "db object explorer");
  Label21 = NewLabel("Label21",
                     "DefaultServer, DefaultDatabase and defaultSchema is used to form tree "
                     "sturcure only, not in original sql script!");
  Colour(Label21, QPalette::WindowText, QColor(255, 0, 0));
  Label20 = NewLabel("Label20", "Click tokens in script in treeview to locate corresponding text in editor! ");
  Colour(Label20, QPalette::WindowText, QColor(0, 0, 255));
  treeviewdbexplorer = NewTree("treeviewdbexplorer");
  redbexplorer = NewRich("redbexplorer", SampleQuery());
  mmdbexplorer = NewMemo("mmdbexplorer");
  btndbexplorer = NewButton("btndbexplorer", "Go");
  auto* grid = new QGridLayout(tsdbexplorer);
  grid->addWidget(Label21, 0, 0, 1, 2);
  grid->addWidget(Label20, 1, 0, 1, 2);
  // The tree spans rows 2 to 4 and so stands beside the editor, the button and the messages
  // together.
  grid->addWidget(treeviewdbexplorer, 2, 0, 3, 1);
  grid->addWidget(redbexplorer, 2, 1);
  // The alignment keeps the button at its natural width; without it the button would stretch
  // across the column.
  grid->addWidget(btndbexplorer, 3, 1, Qt::AlignLeft);
  grid->addWidget(mmdbexplorer, 4, 1);
  OnClick(btndbexplorer, &Tfrmdemo::btndbexplorerClick);
  connect(treeviewdbexplorer, &QTreeWidget::itemClicked, this,
          [this] { Guarded([this] { treeviewdbexplorerClick(); }); });
}

void Tfrmdemo::BuildXml() {
  Sheet(PageControl1, tsxml, "tsxml", "XML Demo");
  TreeView1 = NewTree("TreeView1");
  Memo1 = NewMemo("Memo1", SampleQuery());
  Button11 = NewButton("Button11", "ToXML");
  memo2 = NewRich("memo2", Lines({""}));
  btnonlinexmldemo = NewButton("btnonlinexmldemo", "Online resource: sql query structure in xml");
  Colour(btnonlinexmldemo, QPalette::ButtonText, QColor(0, 0, 255));
  auto* grid = new QGridLayout(tsxml);
  // The tree fills the left column over the height of the input, the buttons and the XML output.
  grid->addWidget(TreeView1, 0, 0, 3, 1);
  grid->addWidget(Memo1, 0, 1);
  grid->addLayout(Row({Button11, btnonlinexmldemo}), 1, 1);
  grid->addWidget(memo2, 2, 1);
  OnClick(Button11, &Tfrmdemo::Button11Click);
  OnClick(btnonlinexmldemo, &Tfrmdemo::btnonlinexmldemoClick);
}

void Tfrmdemo::BuildModifySql() {
  Sheet(PageControl1, TabSheet2, "TabSheet2", "Modify SQL");
  Label2 = NewLabel("Label2", "illustrate the ability to modify different parts of  sql statement");
  mminput = NewMemo("mminput", Lines({"select emp from dept", "where a>b and c>d", "order by a desc"}));
  mmoutput = NewMemo("mmoutput");
  Button18 = NewButton("Button18", "Table Fields");
  Button19 = NewButton("Button19", "Insert sql");
  Button20 = NewButton("Button20", "Delete sql");
  Button21 = NewButton("Button21", "Update sql");
  Button22 = NewButton("Button22", "Function");
  Button23 = NewButton("Button23", "TopLeveExpr");
  Button17 = NewButton("Button17", "Modify Joinlist");
  Button16 = NewButton("Button16", "Modify Expr");
  auto* v = new QVBoxLayout(TabSheet2);
  v->addWidget(Label2);
  v->addWidget(mminput);
  v->addLayout(Row({Button18, Button19, Button20, Button21, Button22, Button23, Button17, Button16}));
  v->addWidget(mmoutput);
  OnClick(Button18, &Tfrmdemo::Button18Click);
  OnClick(Button19, &Tfrmdemo::Button19Click);
  OnClick(Button20, &Tfrmdemo::Button20Click);
  OnClick(Button21, &Tfrmdemo::Button21Click);
  OnClick(Button22, &Tfrmdemo::Button22Click);
  OnClick(Button23, &Tfrmdemo::Button23Click);
  OnClick(Button17, &Tfrmdemo::Button17Click);
  OnClick(Button16, &Tfrmdemo::Button16Click);
}

void Tfrmdemo::BuildInspector() {
  Sheet(PageControl1, TabSheet3, "TabSheet3", "SQL Objects Inspector");
  Label6 = NewLabel("Label6", "Database objects in sql statement");
  mmsqls = NewMemo("mmsqls", Lines({"select   a.last_name,", "         a.salary,", "         a,",
                                    "         department_id,", "         b.salary",
                                    "from     employees a,", "         (select   department_id,",
                                    "                   avg(salary)    salavg",
                                    "          from     employee",
                                    "          group by department_id",
                                    "          having   avg(salary) > 10) b",
                                    "where    a.department_id = b.department_id",
                                    "         and a.salary > b.salavg", "order by 2;", "", ""}));
  tvsqlobjects = NewTree("tvsqlobjects");
  btninspect = NewButton("btninspect", "Inspect");
  mmerrors = NewMemo("mmerrors", Lines({""}));
  btnInspectbyEvent = NewButton("btnInspectbyEvent", "Replace table in sql");
  mminspectedobjs = NewMemo("mminspectedobjs");
  btnFetchDBObject = NewButton("btnFetchDBObject", "Fetch DBObject");
  btnexprgetdbobj = NewButton("btnexprgetdbobj", "DB objects in where clause");
  auto* grid = new QGridLayout(TabSheet3);
  grid->addWidget(Label6, 0, 0);
  grid->addWidget(mmsqls, 1, 0);
  grid->addWidget(mminspectedobjs, 1, 1);
  grid->addLayout(Row({btninspect, btnInspectbyEvent, btnFetchDBObject, btnexprgetdbobj}), 2, 0, 1, 2);
  // The inspected objects are the tab's main result: their tree takes the
  // free space, beside the errors.
  grid->addWidget(tvsqlobjects, 3, 0);
  grid->addWidget(mmerrors, 3, 1);
  // Rows 1 and 3 have equal factors and share the spare height evenly; the label and the row of
  // buttons keep theirs.
  grid->setRowStretch(1, 1);
  grid->setRowStretch(3, 1);
  OnClick(btninspect, &Tfrmdemo::btninspectClick);
  OnClick(btnInspectbyEvent, &Tfrmdemo::btnInspectbyEventClick);
  OnClick(btnFetchDBObject, &Tfrmdemo::btnFetchDBObjectClick);
  OnClick(btnexprgetdbobj, &Tfrmdemo::btnexprgetdbobjClick);
}

void Tfrmdemo::BuildJoinTable() {
  Sheet(PageControl1, TabSheet4, "TabSheet4", "Join Table");
  Label7 = NewLabel("Label7", "Able to deal with complex query with join table");
  mm1 = NewMemo("mm1", Lines({"select a.f1", "from a as a_alias", "join b on a.f1 = b.f1",
                              "join c on c.f1 = b.f1;"}));
  tv1 = NewTree("tv1");
  tv2 = NewTree("tv2");
  Button5 = NewButton("Button5", "Parse");
  auto* grid = new QGridLayout(TabSheet4);
  // The label and the query span both columns, so that the two trees below can stand side by side.
  grid->addWidget(Label7, 0, 0, 1, 2);
  grid->addWidget(mm1, 1, 0, 1, 2);
  grid->addWidget(Button5, 2, 0, Qt::AlignLeft);
  grid->addWidget(tv1, 3, 0);
  grid->addWidget(tv2, 3, 1);
  OnClick(Button5, &Tfrmdemo::Button5Click);
}

void Tfrmdemo::BuildVariables() {
  Sheet(PageControl1, TabSheet5, "TabSheet5", "Variables");
  Memo3 = NewMemo("Memo3", Lines({"Select :empid+@empid from emp;"}));
  btnfindvariable = NewButton("btnfindvariable", "Find Variable");
  Memo4 = NewMemo("Memo4", Lines({""}));
  Memo15 = NewMemo("Memo15", Lines({"select a,b, (select x from y where param=@f1) as c ", "from z ",
                                    "where param=@f1 and ( f1>1 or f2 = @f2) and f3 = 2"}));
  Label18 = NewLabel("Label18", "Variables you want to remove in where clause, seperate  by comma");
  // The starting names go with the query in Memo15, which uses @f1 and @f2 but has no @f3.
  edvars = NewEdit("edvars", "@f1,@f2,@f3");
  btnremovevarinwhere = NewButton("btnremovevarinwhere", "Remove variables in where clause");
  Label19 = NewLabel("Label19", "Fields you want to remove in where clause, seperate  by comma");
  // Written without a blank after the comma on purpose of matching: SplitNames keeps blanks, so
  // "f1, f2" would list " f2", which equals no column name.
  edfields = NewEdit("edfields", "f1,f2");
  btnremovefieldinwhereclause = NewButton("btnremovefieldinwhereclause", "Remove field in where clause");
  btnisfieldinexpr = NewButton("btnisfieldinexpr", "Is Field in expression");
  auto* grid = new QGridLayout(TabSheet5);
  grid->addWidget(Memo3, 0, 0);
  grid->addWidget(btnfindvariable, 1, 0, Qt::AlignLeft);
  grid->addWidget(Memo4, 2, 0);
  grid->addWidget(Memo15, 0, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(Label18);
  right->addLayout(Row({edvars, btnremovevarinwhere}, false));
  right->addWidget(Label19);
  right->addLayout(Row({edfields, btnremovefieldinwhereclause}, false));
  right->addWidget(btnisfieldinexpr, 0, Qt::AlignLeft);
  // Takes the height left over, so the two groups of controls stay together at the top of the
  // column.
  right->addStretch(1);
  grid->addLayout(right, 1, 1, 2, 1);
  OnClick(btnfindvariable, &Tfrmdemo::btnfindvariableClick);
  OnClick(btnremovevarinwhere, &Tfrmdemo::btnremovevarinwhereClick);
  OnClick(btnremovefieldinwhereclause, &Tfrmdemo::btnremovefieldinwhereclauseClick);
  OnClick(btnisfieldinexpr, &Tfrmdemo::btnisfieldinexprClick);
}

void Tfrmdemo::BuildEventHandler() {
  Sheet(PageControl1, TabSheet6, "TabSheet6", "Event Handler");
  Label10 = NewLabel("Label10", "Full control of sql during parsing using various events");
  GroupBox5 = Named(new QGroupBox, "GroupBox5");
  cbOnTokenlizerToken = NewCheck("cbOnTokenlizerToken", "OnTokenlizerToken", false);
  cbOnGetRawSqlStatement = NewCheck("cbOnGetRawSqlStatement", "OnGetRawSqlStatement", false);
  Button7 = NewButton("Button7", "Go");
  auto* g5 = new QVBoxLayout(GroupBox5);
  g5->addWidget(cbOnTokenlizerToken);
  g5->addWidget(cbOnGetRawSqlStatement);
  g5->addWidget(Button7);
  GroupBox6 = Named(new QGroupBox, "GroupBox6");
  // btngo1Click has this query as a fixed text and does not read Memo5; the label has to be
  // changed along with it.
  Label3 = NewLabel("Label3", "Input SQL is: select field1 from table");
  cbOnParserToken = NewCheck("cbOnParserToken", "OnParserToken", false);
  cbOnParserTokenError = NewCheck("cbOnParserTokenError", "OnParserTokenError", false);
  btngo1 = NewButton("btngo1", "Go");
  auto* g6 = new QVBoxLayout(GroupBox6);
  for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(cbOnParserToken),
                     static_cast<QWidget*>(cbOnParserTokenError), static_cast<QWidget*>(btngo1)}) {
    g6->addWidget(w);
  }
  GroupBox7 = Named(new QGroupBox, "GroupBox7");
  // The caption tells which event the box controls: btngo2Click installs OnTableToken for this one
  // and OnField for the next.
  cbonstatementfield = NewCheck("cbonstatementfield", "OnTableToken", true);
  cbonstatementtable = NewCheck("cbonstatementtable", "OnField", true);
  btngo2 = NewButton("btngo2", "Go");
  auto* g7 = new QVBoxLayout(GroupBox7);
  g7->addWidget(cbonstatementfield);
  g7->addWidget(cbonstatementtable);
  g7->addWidget(btngo2);
  Memo5 = NewMemo("Memo5", Lines({"select last_name as name ,", "salary*12 \"Annual Salary\",",
                                  "commission_pct", "from employees;"}));
  Memo6 = NewMemo("Memo6");
  auto* grid = new QGridLayout(TabSheet6);
  grid->addWidget(Label10, 0, 0, 1, 3);
  grid->addWidget(GroupBox5, 1, 0);
  grid->addWidget(GroupBox6, 1, 1);
  grid->addWidget(GroupBox7, 1, 2);
  // Memo5 is the input of Button7Click and btngo2Click, and the three Go buttons share Memo6 below
  // it, each clearing it for its own result.
  grid->addWidget(Memo5, 2, 0, 1, 3);
  grid->addWidget(Memo6, 3, 0, 1, 3);
  OnClick(Button7, &Tfrmdemo::Button7Click);
  OnClick(btngo1, &Tfrmdemo::btngo1Click);
  OnClick(btngo2, &Tfrmdemo::btngo2Click);
}

void Tfrmdemo::BuildVisitor() {
  Sheet(PageControl1, tsvisitor, "tsvisitor", "Parse tree visitor");
  Label8 = NewLabel("Label8", "Illustrate how to create your own visitor to iterate parse tree");
  Memo7 = NewMemo("Memo7", Lines({"Select empno, ename", "from emp", "where empno = 'sales'"}));
  Memo8 = NewMemo("Memo8", Lines({"Memo8"}));
  Button1 = NewButton("Button1", "Go");
  auto* v = new QVBoxLayout(tsvisitor);
  v->addWidget(Label8);
  v->addWidget(Memo7);
  v->addWidget(Button1, 0, Qt::AlignLeft);
  v->addWidget(Memo8);
  OnClick(Button1, &Tfrmdemo::Button1Click);
}

void Tfrmdemo::BuildBuildSql() {
  Sheet(PageControl1, tsbuildsql, "tsbuildsql", "Build SQL");
  Label12 = NewLabel("Label12", "Illustrate how to build different sql statement from the ground up");
  mmbuildsql = NewMemo("mmbuildsql");
  btnbuildsql = NewButton("btnbuildsql", "Go");
  auto* v = new QVBoxLayout(tsbuildsql);
  v->addWidget(Label12);
  v->addWidget(btnbuildsql, 0, Qt::AlignLeft);
  v->addWidget(mmbuildsql);
  OnClick(btnbuildsql, &Tfrmdemo::btnbuildsqlClick);
}

void Tfrmdemo::BuildExpression() {
  Sheet(PageControl1, tsModifyExpr, "tsModifyExpr", "Expression");
  Memo9 = NewMemo("Memo9", Lines({"select f1 from t1", "where f1>1 and f2>20 or f3+f4 = 30"}));
  btnexprvisit = NewButton("btnexprvisit", "Iterate binary tree of expression (where clause)");
  // The order of the items must match the switch in btnexprvisitClick, where 0 is pre-order, 1
  // in-order and 2 post-order. The tab starts with 2.
  rgexprvisit = Named(new TRadioGroup("Binary tree iterate mode:", {"Pre-Order", "In-Order", "Post-Order"}, 2),
                      "rgexprvisit");
  Memo11 = NewMemo("Memo11");
  // Created hidden: nothing in the program shows them.
  TreeView2 = NewTree("TreeView2");
  btnflattenexpr = NewButton("btnflattenexpr", "Flatten Expression");
  Label4 = NewLabel("Label4", "Value of selected expression");
  Memo10 = NewMemo("Memo10", Lines({"Memo10"}));
  Label5 = NewLabel("Label5", "Input new value of selected expression");
  ednewexprvalue = NewEdit("ednewexprvalue", "");
  btnsetnewvalue = NewButton("btnsetnewvalue", "Set new value of selected expression");
  Label14 = NewLabel("Label14", "Set new value to a single space");
  Label15 = NewLabel("Label15", "If you want to remove selected expression");
  for (QLabel* l : {Label14, Label15}) Colour(l, QPalette::WindowText, QColor(255, 0, 0));
  auto* grid = new QGridLayout(tsModifyExpr);
  grid->addWidget(Memo9, 0, 0);
  grid->addWidget(rgexprvisit, 0, 1);
  grid->addWidget(btnexprvisit, 1, 0, Qt::AlignLeft);
  grid->addWidget(Memo11, 2, 0, 1, 2);
  int row = 3;
  for (QWidget* w : {static_cast<QWidget*>(TreeView2), static_cast<QWidget*>(btnflattenexpr),
                     static_cast<QWidget*>(Label4), static_cast<QWidget*>(Memo10),
                     static_cast<QWidget*>(Label5), static_cast<QWidget*>(ednewexprvalue),
                     static_cast<QWidget*>(btnsetnewvalue), static_cast<QWidget*>(Label14),
                     static_cast<QWidget*>(Label15)}) {
    // The counter gives each control its own row, from 3 for TreeView2 to 11 for Label15.
    grid->addWidget(w, row++, 0);
    // Hiding a control explicitly keeps it hidden when the window is shown, which otherwise shows
    // its children too.
    w->setVisible(false);
  }
  OnClick(btnexprvisit, &Tfrmdemo::btnexprvisitClick);
  // This handler and the next two are connected although their controls are hidden, so a click
  // made by code still reaches them.
  OnClick(btnflattenexpr, &Tfrmdemo::btnflattenexprClick);
  OnClick(btnsetnewvalue, &Tfrmdemo::btnsetnewvalueClick);
  connect(TreeView2, &QTreeWidget::itemClicked, this,
          [this] { Guarded([this] { TreeView2Click(); }); });
}

void Tfrmdemo::BuildJoinConvertor() {
  Sheet(PageControl1, tsjoinconvertor, "tsjoinconvertor", "Join convertor");
  Label16 = NewLabel("Label16", "Rewrite oracle propriety joins to sql99 compliant joins");
  Memo12 = NewMemo("Memo12", Lines({"select e.employee_id,e.last_name, e.department_id",
                                    "from employees e,departments d",
                                    "where e.department_id = d.department_id"}));
  btnoracle = NewButton("btnoracle", "Go");
  Label17 = NewLabel("Label17", "Rewrite ms sql server propriety joins to sql99 compliant joins");
  Memo13 = NewMemo("Memo13", Lines({"select t1.*", "from table1 t1,table2 t2",
                                    "where t1.f1 *= t2.f1 and t1.f2 > 10"}));
  btnmssqlserver = NewButton("btnmssqlserver", "Go");
  Memo14 = NewMemo("Memo14");
  auto* grid = new QGridLayout(tsjoinconvertor);
  grid->addWidget(Label16, 0, 0);
  grid->addWidget(Memo12, 1, 0);
  grid->addWidget(btnoracle, 2, 0, Qt::AlignLeft);
  grid->addWidget(Label17, 0, 1);
  grid->addWidget(Memo13, 1, 1);
  grid->addWidget(btnmssqlserver, 2, 1, Qt::AlignLeft);
  // One output memo lies under both columns and serves both conversions.
  grid->addWidget(Memo14, 3, 0, 1, 2);
  OnClick(btnoracle, &Tfrmdemo::btnoracleClick);
  OnClick(btnmssqlserver, &Tfrmdemo::btnmssqlserverClick);
}

void Tfrmdemo::BuildPerformance() {
  Sheet(PageControl1, TabSheet7, "TabSheet7", "Performance");
  Label22 = NewLabel("Label22", "Input SQL file:");
  edsqlfile = NewEdit("edsqlfile", "");
  Button2 = NewButton("Button2", "Browse");
  btnPerformance = NewButton("btnPerformance", "Go");
  auto* v = new QVBoxLayout(TabSheet7);
  v->addLayout(Row({Label22, edsqlfile, Button2}, false));
  v->addWidget(btnPerformance, 0, Qt::AlignLeft);
  // Keeps the file row and the button at the top of the page, which has nothing else to fill its
  // height.
  v->addStretch(1);
  OnClick(Button2, &Tfrmdemo::Button2Click);
  OnClick(btnPerformance, &Tfrmdemo::btnPerformanceClick);
}

}  // namespace lz::demo

/*
 * Builds the window's controls on Qt widgets, giving them line lists, item data pointers, colour
 * choices, tab rows and status panels. TLines treats a QTextDocument as a list of lines, one per
 * text block, and both the memo and the rich edit use it on their own document. The colour box and
 * the page control tell their owner of changes through OnChange, which may be unset. InvokeGuarded
 * runs a handler and turns what it throws into an error box.
 */
#include "demos/demowidgets.h"

#include <QButtonGroup>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QGridLayout>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <limits>

#include "demos/demoservices.h"
#include "demos/demotext.h"
#include "demos/rtfreader.h"

namespace lz::demo {

// Nothing the handler throws gets past this call, which matters because Qt does not support
// exceptions passing through its event loop. The text of a std::exception is read as UTF-8.
void InvokeGuarded(IDialogs& dialogs, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    dialogs.ShowError(Utf8ToWide(e.what()));
  } catch (...) {
    dialogs.ShowError(u"Unknown exception");
  }
}

// ---- line lists ----------------------------------------------------------------------

namespace {
// The end of the line break at Text[At] (a CR, a LF or a CR LF).
size_t AfterBreak(WideStringView text, size_t at) {
  // The size test guards the look-ahead when a CR is the last character.
  return at + (text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n' ? 2 : 1);
}

// Splits on CR LF, lone CR or lone LF, keeping every piece: "a\r\n" gives
// "a" and "".
std::vector<WideString> SplitKeepingLast(WideStringView text) {
  std::vector<WideString> out;
  for (size_t from = 0;;) {
    const size_t at = FindLineBreakChar(text, from);
    out.emplace_back(text.substr(from, at - from));
    // Reaching the end still adds a piece, so an empty text gives one empty line and the result is
    // never empty.
    if (at == text.size()) return out;
    from = AfterBreak(text, at);
  }
}

// Appends text with each of its line breaks made one LF, which the document
// reads as the end of a paragraph.
void AppendWithLfBreaks(WideString& out, WideStringView text) {
  for (size_t from = 0;;) {
    const size_t at = FindLineBreakChar(text, from);
    out.append(text.substr(from, at - from));
    if (at == text.size()) return;
    out += u'\n';
    from = AfterBreak(text, at);
  }
}
}  // namespace

void TLines::Clear() {
  // An empty document can mean no lines or one empty line; the flag is reset so that it means
  // none.
  doc_->clear();
  emptyLine_ = false;
}

void TLines::Add(WideStringView text) {
  WideString joined;
  AppendWithLfBreaks(joined, text);
  AppendJoined(joined);
}

void TLines::AddLines(const std::vector<WideString>& lines) {
  // No lines is not the same as one empty line: going on would append an empty text and add a
  // line.
  if (lines.empty()) return;
  // One paragraph break per line break, whatever form the break takes.
  WideString joined;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) joined += u'\n';
    AppendWithLfBreaks(joined, lines[i]);
  }
  AppendJoined(joined);
}

// The one place where lines enter the document. A QTextDocument has a block even when empty, so
// emptyLine_ records whether that block counts as a line. Adding "" to a cleared list inserts
// nothing but sets the flag, and Count is 1; adding "a" next then starts a new block, which gives
// "" and "a".
void TLines::AppendJoined(const WideString& joined) {
  QTextCursor cursor(doc_);
  cursor.movePosition(QTextCursor::End);
  // An empty document holds no line yet: its one empty block takes the first.
  if (!doc_->isEmpty() || emptyLine_) cursor.insertBlock();
  cursor.insertText(ToQ(joined));
  emptyLine_ = doc_->isEmpty();
}

// Appends to what is there, as Add does, but calls between after each slice with the characters
// done and the total. A false answer ends the work and leaves the slices already added in place. A
// break at the very end of text leaves an empty last line, unlike in SetText.
void TLines::AddInSlices(WideStringView text, const std::function<bool(int, int)>& between) {
  // A slice ends with a line, after kSliceLines of them or once it holds
  // kSliceChars characters: the control lays its text out by the character,
  // and a result of a few megabytes has long lines as well as many.
  constexpr int kSliceLines = 2000;
  constexpr size_t kSliceChars = 64 * 1024;
  const auto progress = [](size_t n) {
    // Sizes beyond the range of int are capped, since the callback takes ints.
    return static_cast<int>(std::min<size_t>(n, std::numeric_limits<int>::max()));
  };
  for (size_t from = 0;;) {
    size_t end = from, ended = from;  // ended: where the slice's last line ends
    bool last = false;
    for (int lines = 0;;) {
      ended = FindLineBreakChar(text, end);
      if (ended == text.size()) {
        end = ended;
        last = true;
        break;
      }
      end = AfterBreak(text, ended);
      // The limits are tested only after a whole line, so a line longer than kSliceChars stays in
      // one piece.
      if (++lines == kSliceLines || end - from >= kSliceChars) break;
    }
    // The break after a slice's last line is the next slice's: it starts the
    // block that slice's first line takes.
    WideString joined;
    AppendWithLfBreaks(joined, text.substr(from, ended - from));
    AppendJoined(joined);
    // The last slice is reported too, though its answer no longer changes anything.
    if (!between(progress(end), progress(text.size())) || last) return;
    from = end;
  }
}

int TLines::Count() const {
  // The document's block count would be 1 even for an empty list, so the flag decides here.
  if (doc_->isEmpty()) return emptyLine_ ? 1 : 0;
  return doc_->blockCount();
}

WideString TLines::Line(int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("List index out of bounds");
  return FromQ(doc_->findBlockByNumber(index).text());
}

// Each line is followed by a break, the last one included. SetText drops one final break, so a
// list of one empty line does not come back as two.
WideString TLines::Text() const {
  WideString out;
  const int n = Count();
  // The test on n keeps the block of an empty document from being read as a line.
  for (QTextBlock b = doc_->begin(); n > 0 && b.isValid(); b = b.next()) {
    out += FromQ(b.text());
    out += LineBreak;
  }
  return out;
}

void TLines::SetText(WideStringView text) {
  Clear();
  if (text.empty()) return;
  // "a\r\n" splits into "a" and "", and the second piece is dropped below; a lone break keeps one
  // empty line because the list must hold more than one piece to lose any.
  std::vector<WideString> lines = SplitKeepingLast(text);
  // The break after the last line ends that line; it starts no other.
  if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  AddLines(lines);
}

void TLines::AssignTo(TTntStringList& list) const {
  list.Clear();
  for (QTextBlock b = doc_->begin(); Count() > 0 && b.isValid(); b = b.next()) {
    list.Add(FromQ(b.text()));
  }
}

// ---- memo and rich edit ------------------------------------------------------------------

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent), lines_(document()) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  // SQL reads best in a fixed-pitch font: its columns line up.
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  setFont(f);
}

void TMemo::keyPressEvent(QKeyEvent* e) {
  if (!wantReturns_ && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
    // An ignored key event goes on to the parent widget, so the window can still act on Enter.
    e->ignore();
    return;
  }
  QPlainTextEdit::keyPressEvent(e);
}

TRichEdit::TRichEdit(QWidget* parent) : QTextEdit(parent), lines_(document()) {
  setLineWrapMode(QTextEdit::NoWrap);
  // Pasted text arrives without its formatting.
  setAcceptRichText(false);
  setTabChangesFocus(false);
  SetTypingAttributes(clDefault, u"Courier New", 10);
}

// Sets the format for text typed from here on and the document's default font, which serves text
// that has no font of its own. The extra families are fallbacks for systems that lack the named
// font.
void TRichEdit::SetTypingAttributes(TColor color, const WideString& font, int size) {
  QTextCharFormat f;
  f.setFontFamilies({ToQ(font), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")});
  f.setFontStyleHint(QFont::Monospace);
  f.setFontPointSize(size);
  // With these two values no foreground is set, and the text takes the palette's colour.
  if (color != clDefault && color != clNone) {
    const TColor rgb = ColorToRGB(color);
    f.setForeground(QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)));
  }
  QFont base(ToQ(font), size);
  base.setStyleHint(QFont::Monospace);
  document()->setDefaultFont(base);
  setCurrentCharFormat(f);
}

void TRichEdit::LoadRtf(std::string_view rtf, const std::function<bool(int, int)>& between) {
  // The qualified name is needed: inside the class, LoadRtf alone would find this member and not
  // the namespace's function.
  lz::demo::LoadRtf(*document(), rtf, between);
}

// Searches forward from start, selects the match and returns its position in the document; -1
// leaves the selection as it was.
int TRichEdit::FindText(const WideString& text, int start, bool matchCase) {
  QTextCursor from(document());
  // characterCount includes the final paragraph separator, so the last valid position is one less:
  // with five characters the count is 6, and a start of 9 becomes 5.
  from.setPosition(std::clamp(start, 0, document()->characterCount() - 1));
  const QTextCursor found = document()->find(
      ToQ(text), from, matchCase ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags());
  if (found.isNull()) return -1;
  setTextCursor(found);
  return found.selectionStart();
}

int TRichEdit::SelStart() const { return textCursor().selectionStart(); }
int TRichEdit::SelLength() const {
  // Both ends come from the cursor in document order, so a selection dragged backwards has a
  // positive length too.
  return textCursor().selectionEnd() - textCursor().selectionStart();
}

// ---- tree view and list box ----------------------------------------------------------------

TTreeView::TTreeView(QWidget* parent) : QTreeWidget(parent) { setHeaderHidden(true); }

// Without a parent the node goes to the top level. The tree owns the item, but data is stored only
// as an address, so the caller must keep what it points to alive.
QTreeWidgetItem* TTreeView::AddNode(QTreeWidgetItem* parent, const WideString& text, void* data) {
  auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
  item->setText(0, ToQ(text));
  item->setData(0, Qt::UserRole, QVariant::fromValue(data));
  return item;
}

void* TTreeView::Data(const QTreeWidgetItem* item) {
  return item ? item->data(0, Qt::UserRole).value<void*>() : nullptr;
}

int TTreeView::ItemCount() const {
  int n = 0;
  // The iterator visits nodes at every depth, collapsed ones too; it takes a non-const tree, hence
  // the cast, though nothing is changed.
  for (QTreeWidgetItemIterator it(const_cast<TTreeView*>(this)); *it; ++it) ++n;
  return n;
}

void TListBox::AddObject(const WideString& text, void* object) {
  auto* item = new QListWidgetItem(ToQ(text), this);
  // Only the address is stored; the list never frees the object.
  item->setData(Qt::UserRole, QVariant::fromValue(object));
}

void* TListBox::Object(int index) const {
  const QListWidgetItem* i = item(index);
  // Qt returns no item for an index out of range, and the answer is then null.
  return i ? i->data(Qt::UserRole).value<void*>() : nullptr;
}

// ---- radio group -------------------------------------------------------------------------

TRadioGroup::TRadioGroup(const QString& caption, const std::vector<QString>& items, int itemIndex,
                         QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setSpacing(0);
  for (size_t i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], this);
    // The button's id is its position in items, which lets ItemIndex and SetItemIndex use ids as
    // indexes.
    group_->addButton(b, static_cast<int>(i));
    layout->addWidget(b);
  }
  SetItemIndex(itemIndex);
}

// Gives -1 when no button is checked.
int TRadioGroup::ItemIndex() const { return group_->checkedId(); }

void TRadioGroup::SetItemIndex(int index) {
  if (QAbstractButton* b = group_->button(index)) {
    b->setChecked(true);
  } else if (QAbstractButton* c = group_->checkedButton()) {
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for a
    // moment. This path serves an index that has no button, such as -1, and leaves nothing chosen.
    group_->setExclusive(false);
    c->setChecked(false);
    group_->setExclusive(true);
  }
}

int TRadioGroup::Count() const { return static_cast<int>(group_->buttons().size()); }

// ---- colour box ----------------------------------------------------------------------------

namespace {
QColor ToQColor(TColor c) {
  const TColor rgb = ColorToRGB(c);
  return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

QIcon Swatch(TColor c) {
  QPixmap p(16, 12);
  p.fill(ToQColor(c));
  return QIcon(p);
}
}  // namespace

TColorBox::TColorBox(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  // Entry 0 must stay the custom slot: SetCustomColor overwrites it, SetSelected searches from 1,
  // and UserSelected opens the colour dialog for it.
  AddColor(QStringLiteral("Custom..."), clBlack);
  const std::pair<const char*, TColor> colors[] = {
      {"clBlack", clBlack},   {"clMaroon", clMaroon}, {"clGreen", clGreen},
      {"clOlive", clOlive},   {"clNavy", clNavy},     {"clPurple", clPurple},
      {"clTeal", clTeal},     {"clGray", clGray},     {"clSilver", clSilver},
      {"clRed", clRed},       {"clLime", clLime},     {"clYellow", clYellow},
      {"clBlue", clBlue},     {"clFuchsia", clFuchsia}, {"clAqua", clAqua},
      {"clWhite", clWhite},
      // extended colours
      {"clMoneyGreen", RGB(192, 220, 192)}, {"clSkyBlue", RGB(166, 202, 240)},
      {"clCream", RGB(255, 251, 240)},      {"clMedGray", RGB(160, 160, 164)},
      // system colours, resolved: the output needs real RGB values
      {"clWindow", ColorToRGB(clWindow)},   {"clWindowText", ColorToRGB(clWindowText)},
      {"clHighlight", ColorToRGB(clHighlight)},
      {"clHighlightText", ColorToRGB(clHighlightText)},
      {"clBtnFace", ColorToRGB(clBtnFace)}, {"clGrayText", ColorToRGB(clGrayText)},
  };
  for (const auto& [name, color] : colors) AddColor(QString::fromLatin1(name), color);
  setCurrentIndex(0);
  // activated comes only from the user's choice, so setting the colour from code does not run
  // OnChange.
  connect(this, &QComboBox::activated, this, [this](int index) { UserSelected(index); });
}

void TColorBox::AddColor(const QString& name, TColor color) {
  // The colour is kept as an int in the item's data, which Colors casts back.
  addItem(Swatch(color), name, QVariant::fromValue(static_cast<int>(color)));
}

TColor TColorBox::Colors(int index) const {
  return static_cast<TColor>(itemData(index).toInt());
}

TColor TColorBox::Selected() const { return currentIndex() < 0 ? clBlack : Colors(currentIndex()); }

// Changes the slot's colour and swatch but not which entry is current.
void TColorBox::SetCustomColor(TColor color) {
  const TColor rgb = ColorToRGB(color);
  setItemData(0, QVariant::fromValue(static_cast<int>(rgb)));
  setItemIcon(0, Swatch(rgb));
}

// Picks the first listed entry with the same RGB value, so a system colour equal to an earlier
// entry shows that entry's name. A colour not in the list goes into the custom slot.
void TColorBox::SetSelected(TColor color) {
  const TColor rgb = ColorToRGB(color);
  for (int i = 1; i < count(); ++i) {
    if (Colors(i) == rgb) {
      setCurrentIndex(i);
      return;
    }
  }
  SetCustomColor(rgb);
  setCurrentIndex(0);
}

void TColorBox::UserSelected(int index) {
  if (index == 0 && dialogs_) {
    // A cancelled dialog keeps the slot's previous colour; OnChange below runs either way.
    if (auto chosen = dialogs_->PickColor(Colors(0))) SetCustomColor(*chosen);
  }
  if (OnChange) OnChange();
}

// ---- page control ----------------------------------------------------------------------------

TPageControl::TPageControl(int rows, QWidget* parent)
    : QWidget(parent),
      rows_(rows < 1 ? 1 : rows),
      tabs_(new QGridLayout),
      pages_(new QStackedWidget(this)),
      buttons_(new QButtonGroup(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  tabs_->setSpacing(0);
  layout->addLayout(tabs_);
  pages_->setFrameShape(QFrame::StyledPanel);
  layout->addWidget(pages_, 1);
  buttons_->setExclusive(true);
  // idClicked reports only clicks, so the setChecked call in setCurrentIndex does not come back
  // here.
  connect(buttons_, &QButtonGroup::idClicked, this, [this](int id) { setCurrentIndex(id); });
}

int TPageControl::addTab(QWidget* page, const QString& caption) {
  // The page's index also serves as its button's id, and the other methods rely on the two being
  // equal.
  const int index = pages_->addWidget(page);
  auto* b = new QToolButton(this);
  b->setText(caption);
  b->setCheckable(true);
  b->setAutoRaise(false);
  b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  buttons_->addButton(b, index);
  // The stack makes its first page current by itself, so only the button has to follow; OnChange
  // is not run.
  if (index == 0) b->setChecked(true);
  Relayout();
  return index;
}

void TPageControl::Relayout() {
  const int n = count();
  // Rounds up so that the tabs fit in rows_ rows: 7 tabs in 3 rows give (7 + 2) / 3 = 3 per row,
  // and tab 4 lands in row 1, column 1. The constructor keeps rows_ at 1 or more, which rules out
  // a division by zero.
  const int perRow = (n + rows_ - 1) / rows_;
  for (int i = 0; i < n; ++i) {
    QAbstractButton* b = buttons_->button(i);
    // Takes the button out of the grid without deleting it, so it can be placed again.
    tabs_->removeWidget(b);
    tabs_->addWidget(b, i / perRow, i % perRow);
  }
}

int TPageControl::count() const { return pages_->count(); }
QString TPageControl::tabText(int index) const {
  QAbstractButton* b = buttons_->button(index);
  return b ? b->text() : QString();
}
QWidget* TPageControl::widget(int index) const { return pages_->widget(index); }
QWidget* TPageControl::currentWidget() const { return pages_->currentWidget(); }
int TPageControl::currentIndex() const { return pages_->currentIndex(); }
QAbstractButton* TPageControl::tabButton(int index) const { return buttons_->button(index); }

void TPageControl::setCurrentIndex(int index) {
  if (index < 0 || index >= count()) return;
  // Done before the early return, so button and page agree even when the page is already current.
  buttons_->button(index)->setChecked(true);
  if (index == pages_->currentIndex()) return;
  pages_->setCurrentIndex(index);
  // Runs after the switch, so the handler already sees the new page as current.
  if (OnChange) OnChange(index);
}

// A page that is not in the stack has index -1, which setCurrentIndex ignores.
void TPageControl::setCurrentWidget(QWidget* page) { setCurrentIndex(pages_->indexOf(page)); }

// ---- status bar ------------------------------------------------------------------------------

TStatusPanels::TStatusPanels(QWidget* parent) : QStatusBar(parent) {
  setSizeGripEnabled(false);
  for (int width : {250, 50, 50, 50, 50}) {
    auto* l = new QLabel(this);
    l->setFixedWidth(width);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    addWidget(l);
    // panels_ and texts_ grow together, so one index serves both.
    panels_.push_back(l);
    texts_.emplace_back();
  }
}

void TStatusPanels::SetPanelText(int index, const WideString& text) {
  // at() throws for a bad index, a negative one included since the cast makes it huge; the
  // unchecked access to texts_ relies on this.
  QLabel* panel = panels_.at(static_cast<size_t>(index));
  texts_[static_cast<size_t>(index)] = text;
  // A text wider than its panel ends in an ellipsis; the tip shows it whole.
  const QString full = ToQ(text);
  // The 6 pixels leave room for the frame, so a panel 250 wide elides at 244.
  panel->setText(panel->fontMetrics().elidedText(full, Qt::ElideRight, panel->width() - 6));
  panel->setToolTip(full);
}

// Returns the text as it was set, not the shortened one the label shows.
WideString TStatusPanels::PanelText(int index) const { return texts_.at(static_cast<size_t>(index)); }

}  // namespace lz::demo

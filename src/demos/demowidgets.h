// The controls of the demo window: thin Qt widgets that offer what the
// handlers expect of the original toolkit: line lists with CR LF text,
// plain-text and RTF editing, tree and list items that carry an object, radio
// groups with an item index, a colour box over the platform's colour values
// and a status bar of fixed panels.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextEdit>
#include <QTreeWidget>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/lzcolors.h"
#include "platform/tntstringlist.h"
#include "platform/widestr.h"

class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QStackedWidget;
class QLabel;

namespace lz::demo {

class IDialogs;

// Runs a handler so that nothing it throws crosses the event loop: an
// exception is shown in the error box with its text, and the window goes on.
void InvokeGuarded(IDialogs& dialogs, const std::function<void()>& handler);

// The line list of a text control: every line of the document is one entry;
// Add of a text with line breaks adds several lines (a final break adds a
// last, empty line).
class TLines {
 public:
  explicit TLines(QTextDocument* doc) : doc_(doc) {}
  void Clear();
  void Add(WideStringView text);
  // Adds many lines at once (one document edit).
  void AddLines(const std::vector<WideString>& lines);
  // Adds the lines of text in slices of a few thousand lines or some tens of
  // thousands of characters, calling between(characters done, characters in
  // all) after each; a false answer ends the adding there. A large result
  // goes into the control without holding the event loop up.
  void AddInSlices(WideStringView text, const std::function<bool(int, int)>& between);
  int Count() const;
  WideString Line(int index) const;
  // Every line followed by CR LF.
  WideString Text() const;
  void SetText(WideStringView text);
  // The lines into a wide string list (replacing its content).
  void AssignTo(TTntStringList& list) const;

 private:
  // Adds the lines of joined, whose breaks are LFs, after the last line.
  void AppendJoined(const WideString& joined);
  QTextDocument* doc_;  // the control's own document
  // The document cannot tell one empty line from none: an Add of a single
  // empty line is remembered here.
  bool emptyLine_ = false;
};

// A memo: plain text, no word wrap.
class TMemo : public QPlainTextEdit {
 public:
  explicit TMemo(QWidget* parent = nullptr);
  TLines& Lines() { return lines_; }
  // With false, the Return key is not taken (the memo of the join tab).
  void SetWantReturns(bool on) { wantReturns_ = on; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  TLines lines_;
  bool wantReturns_ = true;
};

// A rich edit: plain-text or RTF mode, tabs accepted, no word wrap.
class TRichEdit : public QTextEdit {
 public:
  explicit TRichEdit(QWidget* parent = nullptr);
  TLines& Lines() { return lines_; }
  // Plain mode shows text in the typing attributes; otherwise RTF loaded with
  // LoadRtf keeps its fonts and colours.
  void SetPlainText(bool plain) { plain_ = plain; }
  bool PlainText() const { return plain_; }
  // The typing attributes of plain mode: colour (clDefault for the
  // toolkit's), font and size in points.
  void SetTypingAttributes(TColor color, const WideString& font, int size);
  // Between as for AddInSlices, called as the lines go in.
  void LoadRtf(std::string_view rtf, const std::function<bool(int, int)>& between = {});
  // Searches text from start (a character position) to the end; selects and
  // returns the position found, else -1.
  int FindText(const WideString& text, int start, bool matchCase);
  int SelStart() const;
  int SelLength() const;

 private:
  TLines lines_;
  bool plain_ = true;
};

// A tree view whose items carry a pointer.
class TTreeView : public QTreeWidget {
 public:
  explicit TTreeView(QWidget* parent = nullptr);
  // Adds an item under parent (null: at the top level).
  QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const WideString& text, void* data = nullptr);
  static void* Data(const QTreeWidgetItem* item);
  void FullExpand() { expandAll(); }
  QTreeWidgetItem* Selected() const { return currentItem(); }
  int ItemCount() const;  // every item, at every depth
};

// A list box whose entries carry a pointer.
class TListBox : public QListWidget {
 public:
  explicit TListBox(QWidget* parent = nullptr) : QListWidget(parent) {}
  void AddObject(const WideString& text, void* object);
  void* Object(int index) const;
  int ItemIndex() const { return currentRow(); }
  void SetItemIndex(int index) { setCurrentRow(index); }
};

// A group of radio buttons with ids 0 .. n-1; ItemIndex -1 is none.
class TRadioGroup : public QGroupBox {
 public:
  TRadioGroup(const QString& caption, const std::vector<QString>& items, int itemIndex,
              QWidget* parent = nullptr);
  int ItemIndex() const;
  void SetItemIndex(int index);
  int Count() const;

 private:
  QButtonGroup* group_;
};

// A drop-down of colours: entry 0 is the custom colour (chosen through the
// dialogs when the user picks it), then the standard, the extended and the
// system colours, each held as the RGB value it shows. OnChange runs when the
// user changes the selection.
class TColorBox : public QComboBox {
 public:
  explicit TColorBox(QWidget* parent = nullptr);
  void SetDialogs(IDialogs* dialogs) { dialogs_ = dialogs; }
  int Count() const { return count(); }
  TColor Colors(int index) const;
  TColor Selected() const;
  // Selects the entry that holds the colour; a colour no entry holds becomes
  // the custom entry's colour and is selected there.
  void SetSelected(TColor color);
  void SetCustomColor(TColor color);
  std::function<void()> OnChange;

 private:
  void AddColor(const QString& name, TColor color);
  void UserSelected(int index);
  IDialogs* dialogs_ = nullptr;
};

// A page control whose tab captions are all shown at once, in as many rows as
// they need (the window is too narrow for fourteen captions in one row).
class TPageControl : public QWidget {
 public:
  explicit TPageControl(int rows, QWidget* parent = nullptr);
  int addTab(QWidget* page, const QString& caption);
  int count() const;
  QString tabText(int index) const;
  QWidget* widget(int index) const;
  QWidget* currentWidget() const;
  int currentIndex() const;
  void setCurrentIndex(int index);
  void setCurrentWidget(QWidget* page);
  // The caption buttons, for tests that check what they show.
  QAbstractButton* tabButton(int index) const;
  // Runs after the shown page changed (the sheet's OnShow).
  std::function<void(int)> OnChange;

 private:
  void Relayout();
  int rows_;
  QGridLayout* tabs_;
  QStackedWidget* pages_;
  QButtonGroup* buttons_;
};

// A status bar of five panels 250, 50, 50, 50 and 50 pixels wide.
class TStatusPanels : public QStatusBar {
 public:
  explicit TStatusPanels(QWidget* parent = nullptr);
  int PanelCount() const { return static_cast<int>(panels_.size()); }
  void SetPanelText(int index, const WideString& text);
  WideString PanelText(int index) const;

 private:
  std::vector<QLabel*> panels_;
  std::vector<WideString> texts_;  // whole, as set
};

}  // namespace lz::demo

// The thin controls: line lists, rich edits, radio groups, the colour box,
// the status bar and the guard that keeps exceptions inside the handlers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "demos/demoapp.h"
#include "demos/demotext.h"
#include "demos/demowidgets.h"
#include "fakeservices.h"

namespace lz::demo {
namespace widgets_test {

// Add and SetText treat a final break differently. Add keeps the empty piece after it, so the
// counts here run 1, then 3, then 5, while SetText of "x\r\ny\r\n" gives just 2 lines. Text() ends
// each line with "\r\n", the last one too, which is why the five lines read back with two breaks
// at the end.
TEST(Lines, AddSplitsAtLineBreaksAndTextRoundTrips) {
  TMemo memo;
  TLines& l = memo.Lines();
  EXPECT_EQ(l.Count(), 0);
  l.Add(u"");
  EXPECT_EQ(l.Count(), 1) << "one empty line is a line";
  l.Add(u"a\r\nb");
  l.Add(u"c\r\n");  // a final break adds an empty line
  ASSERT_EQ(l.Count(), 5);
  EXPECT_EQ(l.Line(0), u"");
  EXPECT_EQ(l.Line(1), u"a");
  EXPECT_EQ(l.Line(2), u"b");
  EXPECT_EQ(l.Line(3), u"c");
  EXPECT_EQ(l.Line(4), u"");
  EXPECT_EQ(l.Text(), u"\r\na\r\nb\r\nc\r\n\r\n");
  l.SetText(u"x\r\ny\r\n");
  EXPECT_EQ(l.Count(), 2);
  EXPECT_EQ(l.Text(), u"x\r\ny\r\n");
  TTntStringList list;
  l.AssignTo(list);
  EXPECT_EQ(list.Text(), u"x\r\ny\r\n");
  l.Clear();
  EXPECT_EQ(l.Count(), 0);
  EXPECT_EQ(l.Text(), u"");
  EXPECT_THROW(l.Line(0), std::out_of_range);
}

TEST(Lines, AddInSlicesGivesTheLinesAddGives) {
  // A text of many short lines, and one of a line longer than a slice holds.
  WideString many, longLine = u"a\r\n" + WideString(100000, u'x') + u"\r\nb";
  // Odd numbers end in "\r\n" and even ones in "\n", so both kinds of break occur throughout. The
  // whole text comes to 51390 characters.
  for (int i = 0; i < 5000; ++i) many += u"line " + IntToWide(i) + (i % 2 ? u"\r\n" : u"\n");
  const WideString texts[] = {u"", u"a", u"a\r\n", u"a\r\nb\rc\nd\r\n\r\n", many, longLine};
  for (const WideString& text : texts) {
    TMemo whole, sliced;
    // Both memos start with a line, so the slices are also checked for joining on to existing
    // content as Add does.
    whole.Lines().Add(u"before");
    sliced.Lines().Add(u"before");
    whole.Lines().Add(text);
    std::vector<int> done;
    // Progress is counted in characters of the text, not in lines, and returning true asks for the
    // next slice. The empty text must report too, as 0 of 0, since done may not stay empty.
    sliced.Lines().AddInSlices(text, [&](int d, int total) {
      EXPECT_EQ(total, static_cast<int>(text.size()));
      done.push_back(d);
      return true;
    });
    EXPECT_EQ(sliced.Lines().Text(), whole.Lines().Text()) << text.size();
    ASSERT_FALSE(done.empty());
    EXPECT_EQ(done.back(), static_cast<int>(text.size()));
    EXPECT_TRUE(std::is_sorted(done.begin(), done.end()));
    // Only longLine, with 100006 characters, passes this limit. It must take more than one report
    // although nearly all of it is a single line.
    if (text.size() > 70000) {
      EXPECT_GT(done.size(), 1u) << text.size();
    }
  }
  // A false answer ends the adding after that slice.
  TMemo stopped;
  stopped.Lines().AddInSlices(many, [](int, int) { return false; });
  EXPECT_GT(stopped.Lines().Count(), 0);
  EXPECT_LT(stopped.Lines().Count(), 5000);
}

TEST(Memo, ReturnKeyRefusedWhenNotWanted) {
  TMemo memo;
  memo.SetWantReturns(false);
  // The event carries "\r" as its text, as a real key press does. The "a" sent afterwards shows
  // that the memo still takes other keys; had Return been accepted, an empty line would come
  // before it.
  QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(&memo, &ret);
  QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QApplication::sendEvent(&memo, &a);
  EXPECT_EQ(memo.Lines().Text(), u"a\r\n");
}

TEST(RichEdit, FindTextSelectsFromTheStartGivenAndHonoursCase) {
  TRichEdit edit;
  edit.Lines().SetText(u"select a from t\r\nSELECT b from t");
  EXPECT_EQ(edit.FindText(u"from", 0, true), 9);
  EXPECT_EQ(edit.SelStart(), 9);
  EXPECT_EQ(edit.SelLength(), 4);
  // A line break counts as one position, though the text was set with "\r\n": the first line fills
  // 0 to 14, the break is 15, and the second line starts at 16, so its "from" is at 16 + 9 = 25.
  EXPECT_EQ(edit.FindText(u"from", 10, true), 25);
  EXPECT_EQ(edit.FindText(u"SELECT", 0, true), 16);
  EXPECT_EQ(edit.FindText(u"SELECT", 0, false), 0);
  EXPECT_EQ(edit.FindText(u"missing", 0, false), -1);
  EXPECT_EQ(edit.FindText(u"t", 10000, false), -1) << "a start past the end finds nothing";
}

TEST(RichEdit, LoadsRtfIntoItsDocument) {
  TRichEdit edit;
  edit.SetPlainText(false);
  edit.LoadRtf("{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;}\\cf1\\b SELECT\\line x}");
  EXPECT_EQ(edit.Lines().Count(), 2);
  EXPECT_EQ(edit.Lines().Line(0), u"SELECT");
}

TEST(RadioGroup, ItemIndexFollowsTheCheckedButton) {
  TRadioGroup g("Case", {"Upper", "Lower", "Init"}, 1);
  EXPECT_EQ(g.Count(), 3);
  EXPECT_EQ(g.ItemIndex(), 1);
  g.SetItemIndex(2);
  EXPECT_EQ(g.ItemIndex(), 2);
  g.SetItemIndex(-1);
  EXPECT_EQ(g.ItemIndex(), -1);
}

TEST(ColorBox, KnownColoursAreSelectedOthersBecomeTheCustomEntry) {
  TFakeDialogs dialogs;
  TColorBox box;
  box.SetDialogs(&dialogs);
  box.SetSelected(clRed);
  // Entry 0 is the custom one, so a known colour has to land above it.
  EXPECT_GT(box.currentIndex(), 0);
  EXPECT_EQ(box.Selected(), clRed);
  box.SetSelected(RGB(1, 2, 3));
  EXPECT_EQ(box.currentIndex(), 0);
  EXPECT_EQ(box.Selected(), RGB(1, 2, 3));
  // System colours are held as real RGB values.
  box.SetSelected(clWindow);
  EXPECT_EQ(box.Selected(), clWhite);

  int changes = 0;
  box.OnChange = [&] { ++changes; };
  dialogs.ColorAnswer = RGB(9, 8, 7);
  // Qt emits activated for a choice by the user, not for a change made in code, so the signal is
  // raised by hand. The colour comes from ColorAnswer and replaces the one entry 0 held.
  emit box.activated(0);  // the user picks the custom entry
  EXPECT_EQ(box.Colors(0), RGB(9, 8, 7));
  EXPECT_EQ(changes, 1);
}

TEST(StatusPanels, FivePanelsOfFixedWidth) {
  TStatusPanels bar;
  ASSERT_EQ(bar.PanelCount(), 5);
  bar.SetPanelText(0, u"Formatting...");
  EXPECT_EQ(bar.PanelText(0), u"Formatting...");
  const WideString longText(200, u'x');
  bar.SetPanelText(1, longText);
  EXPECT_EQ(bar.PanelText(1), longText) << "kept whole though shown cut";
  // Panels count from 0, so 5 is the first index past the end.
  EXPECT_THROW(bar.SetPanelText(5, u"x"), std::out_of_range);
}

TEST(InvokeGuarded, ExceptionsAreShownAndGoNoFurther) {
  TFakeDialogs dialogs;
  InvokeGuarded(dialogs, [] { throw std::runtime_error("boom"); });
  // An int carries no what() text, so the fixed message is shown instead.
  InvokeGuarded(dialogs, [] { throw 42; });
  bool ran = false;
  InvokeGuarded(dialogs, [&] { ran = true; });
  EXPECT_TRUE(ran);
  ASSERT_EQ(dialogs.Errors.size(), 2u);
  EXPECT_EQ(dialogs.Errors[0], u"boom");
  EXPECT_EQ(dialogs.Errors[1], u"Unknown exception");
}

// A widget whose event handling throws, as a faulty handler would.
class TThrowingWidget : public QWidget {
 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw std::runtime_error("escaped");
    return QWidget::event(e);
  }
};

TEST(DemoApplication, AnExceptionFromAnEventIsShownAndStopsThere) {
  // The test depends on the test program having created a TDemoApplication; with a plain
  // QApplication the cast gives null and the test ends here.
  auto* app = dynamic_cast<TDemoApplication*>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr);
  TFakeDialogs dialogs;
  app->SetDialogs(&dialogs);
  TThrowingWidget w;
  QEvent direct(QEvent::User);
  EXPECT_NO_THROW(QApplication::sendEvent(&w, &direct));
  // sendEvent delivers at once and leaves the event to the caller, so that one can live on the
  // stack. postEvent takes ownership and deletes the event later, so this one must come from new,
  // and it is delivered only when processEvents runs.
  QApplication::postEvent(&w, new QEvent(QEvent::User));
  EXPECT_NO_THROW(QApplication::processEvents());
  // The application outlives the local dialogs, so the pointer is taken back before the ASSERT
  // below, which returns from the test when it fails.
  app->SetDialogs(nullptr);
  ASSERT_EQ(dialogs.Errors.size(), 2u);
  EXPECT_EQ(dialogs.Errors[1], u"escaped");
}

}  // namespace widgets_test
}  // namespace lz::demo

/*
 * Answers the window's requests with Qt's static dialog functions and QDesktopServices. Each
 * dialog call holds its caller until the user answers, and text passes through ToQ and FromQ on
 * the way.
 */
#include "demos/demoservices.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

#include "demos/demotext.h"

namespace lz::demo {

std::optional<WideString> TQtDialogs::OpenFile(const WideString& initialDir) {
  const QString name = QFileDialog::getOpenFileName(parent_, QString(), ToQ(initialDir));
  // Qt reports a cancelled dialog as an empty name.
  if (name.isEmpty()) return std::nullopt;
  return FromQ(name);
}

void TQtDialogs::ShowMessage(const WideString& text) {
  QMessageBox::information(parent_, QApplication::applicationDisplayName(), ToQ(text));
}

void TQtDialogs::ShowInformation(const WideString& text) {
  QMessageBox::information(parent_, QStringLiteral("Information"), ToQ(text));
}

void TQtDialogs::ShowError(const WideString& text) {
  QMessageBox::critical(parent_, QStringLiteral("Error"), ToQ(text));
}

WideString TQtDialogs::InputBox(const WideString& caption, const WideString& prompt,
                                const WideString& defaultValue) {
  bool ok = false;
  const QString answer = QInputDialog::getText(parent_, ToQ(caption), ToQ(prompt),
                                               QLineEdit::Normal, ToQ(defaultValue), &ok);
  // An empty answer confirmed with OK and a cancelled box look the same to the caller.
  return ok ? FromQ(answer) : WideString();
}

std::optional<TColor> TQtDialogs::PickColor(TColor initial) {
  // A TColor can stand for a system colour, so it is resolved to real RGB before its channels are
  // taken.
  const TColor rgb = ColorToRGB(initial);
  const QColor chosen = QColorDialog::getColor(
      QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)), parent_);
  // Cancelling gives an invalid QColor, not the initial colour.
  if (!chosen.isValid()) return std::nullopt;
  return RGB(static_cast<uint8_t>(chosen.red()), static_cast<uint8_t>(chosen.green()),
             static_cast<uint8_t>(chosen.blue()));
}

bool TQtDialogs::Confirm(const WideString& text) {
  // Only Yes gives true; whatever else ends the box counts as No.
  return QMessageBox::question(parent_, QApplication::applicationDisplayName(), ToQ(text),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool TQtShell::OpenUrl(const WideString& url) {
  return QDesktopServices::openUrl(QUrl(ToQ(url)));
}

}  // namespace lz::demo

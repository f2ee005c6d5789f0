// Everything the window asks of the desktop that blocks or leaves the
// program (dialogs, message and input boxes, opening a web address) goes
// through these interfaces, so that tests replace them with scripted fakes
// and never wait on a modal box.
#pragma once

#include <optional>

#include "platform/lzcolors.h"
#include "platform/widestr.h"

class QWidget;

namespace lz::demo {

class IDialogs {
 public:
  virtual ~IDialogs() = default;
  // An open-file dialog starting in initialDir: the chosen file, or nothing
  // when cancelled.
  virtual std::optional<WideString> OpenFile(const WideString& initialDir) = 0;
  // A message box with one OK button.
  virtual void ShowMessage(const WideString& text) = 0;
  // An information box with one OK button.
  virtual void ShowInformation(const WideString& text) = 0;
  // The box that reports an exception a handler let through.
  virtual void ShowError(const WideString& text) = 0;
  // An input box; Cancel gives the empty answer.
  virtual WideString InputBox(const WideString& caption, const WideString& prompt,
                              const WideString& defaultValue) = 0;
  // A colour dialog starting at initial: the chosen colour, or nothing.
  virtual std::optional<TColor> PickColor(TColor initial) = 0;
  // A question with Yes and No: true for Yes.
  virtual bool Confirm(const WideString& text) = 0;
};

class IShell {
 public:
  virtual ~IShell() = default;
  // Opens a web address in the desktop's browser; false when it could not.
  virtual bool OpenUrl(const WideString& url) = 0;
};

// The real ones, over Qt's dialogs and the desktop services; boxes are
// modal to parent.
class TQtDialogs : public IDialogs {
 public:
  explicit TQtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  std::optional<WideString> OpenFile(const WideString& initialDir) override;
  void ShowMessage(const WideString& text) override;
  void ShowInformation(const WideString& text) override;
  void ShowError(const WideString& text) override;
  WideString InputBox(const WideString& caption, const WideString& prompt,
                      const WideString& defaultValue) override;
  std::optional<TColor> PickColor(TColor initial) override;
  bool Confirm(const WideString& text) override;

 private:
  QWidget* parent_;
};

class TQtShell : public IShell {
 public:
  bool OpenUrl(const WideString& url) override;
};

}  // namespace lz::demo

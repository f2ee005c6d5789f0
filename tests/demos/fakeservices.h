// Scripted stand-ins for the desktop: they record what the window showed and
// answer from queues, so that no test waits on a modal box.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "demos/demoservices.h"

namespace lz::demo {

class TFakeDialogs : public IDialogs {
 public:
  std::optional<WideString> OpenFile(const WideString& initialDir) override {
    OpenedIn.push_back(initialDir);
    if (FileAnswers.empty()) return std::nullopt;
    auto a = FileAnswers.front();
    FileAnswers.pop_front();
    return a;
  }
  void ShowMessage(const WideString& text) override { Messages.push_back(text); }
  void ShowInformation(const WideString& text) override { Messages.push_back(text); }
  void ShowError(const WideString& text) override { Errors.push_back(text); }
  WideString InputBox(const WideString&, const WideString&, const WideString&) override {
    if (InputAnswers.empty()) return {};
    auto a = InputAnswers.front();
    InputAnswers.pop_front();
    return a;
  }
  std::optional<TColor> PickColor(TColor) override { return ColorAnswer; }
  // No when no answer is queued.
  bool Confirm(const WideString& text) override {
    Questions.push_back(text);
    if (ConfirmAnswers.empty()) return false;
    const bool a = ConfirmAnswers.front();
    ConfirmAnswers.pop_front();
    return a;
  }

  std::deque<std::optional<WideString>> FileAnswers;
  std::deque<WideString> InputAnswers;
  std::optional<TColor> ColorAnswer;
  std::deque<bool> ConfirmAnswers;
  std::vector<WideString> OpenedIn, Messages, Errors, Questions;
};

class TFakeShell : public IShell {
 public:
  bool OpenUrl(const WideString& url) override {
    Opened.push_back(url);
    return true;
  }
  std::vector<WideString> Opened;
};

}  // namespace lz::demo

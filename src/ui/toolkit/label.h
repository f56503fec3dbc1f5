// A label. The "&" in its caption marks the access key that moves the focus
// to its buddy, the control that follows it in the tab order. It can take a
// double-click handler.
#pragma once

#include <QLabel>
#include <functional>
#include <string_view>

namespace taz {

class Label : public QLabel {
  Q_OBJECT

 public:
  explicit Label(QWidget* parent = nullptr);

  void SetCaption(std::string_view utf8);
  void OnDblClick(std::function<void()> handler) { dblClick_ = std::move(handler); }

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  std::function<void()> dblClick_;
};

}  // namespace taz

// The main window: its construction, the geometry start-up sets and reads,
// and the events and buttons it hands on to start-up. The rest is split by
// job: main_form_layout.cpp (the controls, the font, the layout),
// main_form_texts.cpp (the texts in each language), main_form_language.cpp
// (switching the language), main_form_conversion.cpp (converting, live
// conversion included), main_form_features.cpp (swap, all units, copy with
// unit, the context menu) and main_form_speech.cpp (screen readers).
#include "ui/main_form.h"

#include <QCloseEvent>
#include <QShortcut>
#include <stdexcept>

#include "settings/history.h"
#include "ui/toolkit/mouse_pointer.h"
#include "ui/toolkit/twips.h"
#include "ui/toolkit/utf8_text.h"
#include "version.h"

namespace taz {
namespace {

// The design client area, twips.
constexpr float kDesignClientWidth = 6735;
constexpr float kDesignClientHeight = 2835;

}  // namespace

MainForm::MainForm(SettingsRecord& settings, const std::string& interfaceFace)
    : settings_(settings) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(FromUtf8(kProductTitle));
  if (!interfaceFace.empty()) BuildInInterfaceFace(interfaceFace);
  geometry_ = new OuterGeometry(*this);
  CreateControls();
  SetUpAccessibility();
  CreateFeatureControls();
  CreateSpeechControls();
  // A list's height is its own, whatever its design said.
  for (DropDownList* list : {dimCombo_, unitCombo_[0], unitCombo_[1]}) {
    list->resize(list->width(), list->OwnHeight());
  }

  resize(PixelsX(kDesignClientWidth), PixelsY(kDesignClientHeight));
  constexpr WindowGeometry kFirst;
  geometry_->SetLeft(kFirst.Left);
  geometry_->SetTop(kFirst.Top);
  // A hidden window gets no resize event; the layout runs all the same.
  geometry_->OnSizeSetWhileHidden([this] { LayOutMainWindow(); });

  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  help->setContext(Qt::WindowShortcut);
  connect(help, &QShortcut::activated, this, [this] {
    if (helpRequested_) helpRequested_(HelpTopicOfFocus());
  });
  SetAccessibleNames(ShownLanguage());
  SetToolTips(ShownLanguage());
}

MainForm::~MainForm() = default;

Label& MainForm::ExpLabel(int index) {
  if (index != 0) throw std::out_of_range("ExpLabel has one element");
  return *expLabel_;
}

void MainForm::VerInfo_Click() {
  const BusyPointer busy(*this);
  if (verInfoClicked_) verInfoClicked_();
}

void MainForm::HelpAlias_Click() {
  const BusyPointer busy(*this);
  if (helpAliasClicked_) helpAliasClicked_();
}

int MainForm::HelpTopicOfFocus() const {
  for (const QWidget* control = focusWidget(); control; control = control->parentWidget()) {
    const int topic = control->property(kHelpTopicProperty).toInt();
    if (topic > 0) return topic;
  }
  return 0;
}

void MainForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOutMainWindow();
}

void MainForm::closeEvent(QCloseEvent* event) {
  if (closeRequested_) closeRequested_();
  event->accept();
}

}  // namespace taz

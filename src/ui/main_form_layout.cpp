// The window's controls: creating them at their design places, choosing the
// interface font and putting it on them, the minimum size, and placing the
// controls whenever the window's size changes.
#include <QAction>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "app/errors.h"
#include "app/report.h"
#include "app/trap.h"
#include "catalogue/unit_table.h"
#include "ui/icons.h"
#include "ui/main_form.h"
#include "ui/main_form_steps.h"
#include "ui/toolkit/accessibility.h"
#include "ui/toolkit/announcer.h"
#include "ui/toolkit/check_action.h"
#include "ui/toolkit/font_face.h"
#include "ui/toolkit/twips.h"
#include "ui/unit_list_search.h"

namespace taz {
namespace {

// Layout constants, pixels.
constexpr float kMargin = 4;
constexpr float kGap = 7;
constexpr float kIndent = 16;
constexpr float kLeastButtonHeight = 4;

constexpr float kRequestedFontSize = 10;
constexpr std::string_view kOwnLagPanelFaces[] = {"MS UI Gothic", "IPAPGothic"};
constexpr float kLagPanelFontSize = 12;

struct DesignPlace {
  float left, top, width, height;  // twips
};

int Pixels(float value) {
  return static_cast<int>(std::lround(value));
}

// Positions and sizes are computed in single precision and rounded to whole
// pixels only here; a size never goes below 0 (a minimised window can have
// no client area at all).
void Place(QWidget& control, float left, float top, float width, float height) {
  control.setGeometry(Pixels(left), Pixels(top), std::max(0, Pixels(width)),
                      std::max(0, Pixels(height)));
}

void MoveTo(QWidget& control, float left, float top) {
  control.move(Pixels(left), Pixels(top));
}

void PlaceInDesign(QWidget& control, const DesignPlace& place) {
  control.setGeometry(PixelsX(place.left), PixelsY(place.top), PixelsX(place.width),
                      PixelsY(place.height));
}

float WidthOf(const QWidget& control) {
  return static_cast<float>(control.width());
}
float HeightOf(const QWidget& control) {
  return static_cast<float>(control.height());
}
float LeftOf(const QWidget& control) {
  return static_cast<float>(control.x());
}
float TopOf(const QWidget& control) {
  return static_cast<float>(control.y());
}

// The faces tried for the interface font, in order; an empty face ends the
// list. Beyond the historical list come the Japanese face the set-up
// installs and the face the application draws with by default, so a face
// is always found and the layout never gets a text height of 0.
constexpr int kApplicationFaceAttempt = 10;

std::string CandidateFace(int attempt, const PlatformVersionRecord& platform) {
  switch (attempt) {
    case 1:
      return platform.minor < 95 ? "System" : "ＭＳ Ｐゴシック";
    case 2:
      return "MS Sans Serif";
    case 3:
      return "ＭＳ ゴシック";
    case 4:
      return "Times New Roman";
    case 5:
      return "HGｺﾞｼｯｸE-PRO";
    case 6:
      return "Arial";
    case 7:
      return "標準ゴシック";
    case 8:
      return "System";
    case 9:
      return "IPAPGothic";
    case kApplicationFaceAttempt:
      return ApplicationFontFace();
    default:
      return {};
  }
}

}  // namespace

void MainForm::SetUpAccessibility() {
  // The unit lists have no caption on screen; a screen reader takes theirs
  // from these hidden labels, as the value boxes take theirs from the
  // labels that carry their access keys. None of them is read on its own.
  for (std::size_t i = 0; i < 2; ++i) {
    auto* caption = new Label(this);
    caption->setObjectName(i == 0 ? QStringLiteral("UnitLabel(0)")
                                  : QStringLiteral("UnitLabel(1)"));
    caption->hide();
    caption->setBuddy(unitCombo_[i]);
    unitLabel_[i] = caption;
    LeaveOutOfAccessibleTree(*caption);
    LeaveOutOfAccessibleTree(*hideLabel_[i]);
    connect(unitCombo_[i], &QComboBox::currentIndexChanged, this,
            [this, i] { UpdateUnitToolTip(static_cast<int>(i)); });
  }
  ReadTextAsAccessibleValue(*lagPanel_);
  for (TextBox* box : valText_) ReadTextAsOneRun(*box);
}

void MainForm::CreateControls() {
  auto name = [](QWidget& control, const char* objectName, int helpTopic) {
    control.setObjectName(QString::fromLatin1(objectName));
    if (helpTopic != 0) control.setProperty(kHelpTopicProperty, helpTopic);
  };

  // Creation order is stacking order: the hidden labels lie under their
  // value boxes and the frame lines under the language panel.
  expLabel_ = new Label(this);
  name(*expLabel_, "ExpLabel(0)", 0);
  expLabel_->setText(QStringLiteral("ExpLabel"));
  expLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  PlaceInDesign(*expLabel_, {120, 165, 1455, 270});

  constexpr std::array<DesignPlace, 2> kHideLabelPlaces{
      {{4920, 240, 1215, 255}, {5040, 1320, 1215, 255}}};
  for (int i = 0; i < 2; ++i) {
    Label* label = new Label(this);
    name(*label, i == 0 ? "HideLabel(0)" : "HideLabel(1)", 0);
    label->setText(QStringLiteral("HideLabel"));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    PlaceInDesign(*label, kHideLabelPlaces[static_cast<std::size_t>(i)]);
    hideLabel_[static_cast<std::size_t>(i)] = label;
  }

  constexpr std::array<DesignPlace, 2> kLagFramePlaces{
      {{2040, 2160, 615, 615}, {1920, 2160, 855, 615}}};
  constexpr std::array<QPalette::ColorRole, 2> kLagFrameRoles{QPalette::Dark, QPalette::Light};
  for (int i = 0; i < 2; ++i) {
    auto* frame = new RectangleShape(kLagFrameRoles[static_cast<std::size_t>(i)], this);
    name(*frame, i == 0 ? "LagFrame(0)" : "LagFrame(1)", 0);
    PlaceInDesign(*frame, kLagFramePlaces[static_cast<std::size_t>(i)]);
    lagFrame_[static_cast<std::size_t>(i)] = frame;
  }

  dimCombo_ = new DropDownList(this);
  name(*dimCombo_, "DimCombo", kHelpTopicConversion);
  PlaceInDesign(*dimCombo_, {1560, 120, 2775, 390});

  constexpr std::array<DesignPlace, 2> kValTextPlaces{
      {{120, 600, 4455, 405}, {240, 1680, 4575, 405}}};
  constexpr std::array<DesignPlace, 2> kUnitComboPlaces{
      {{4680, 600, 1815, 390}, {4920, 1680, 1695, 390}}};
  for (int i = 0; i < 2; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    auto* box = new TextBox(this);
    name(*box, i == 0 ? "ValText(0)" : "ValText(1)", kHelpTopicConversion);
    box->setText(QStringLiteral("ValText"));
    PlaceInDesign(*box, kValTextPlaces[slot]);
    box->OnGotFocus([this, i] { ValText_GotFocus(i); });
    box->OnKeyPress([this, i](int& keyAscii) { ValText_KeyPress(i, keyAscii); });
    valText_[slot] = box;

    auto* list = new DropDownList(this);
    name(*list, i == 0 ? "UnitCombo(0)" : "UnitCombo(1)", kHelpTopicConversion);
    PlaceInDesign(*list, kUnitComboPlaces[slot]);
    list->OnKeyPress([this, i](int& keyAscii) { UnitCombo_KeyPress(i, keyAscii); });
    unitCombo_[slot] = list;

    if (i == 0) {
      conversion_ = new QPushButton(this);
      name(*conversion_, "Conversion", kHelpTopicConversion);
      conversion_->setText(QStringLiteral("Convert"));
      conversion_->setAutoDefault(false);
      SetFontBold(*conversion_, true);
      PlaceInDesign(*conversion_, {2040, 1080, 2535, 495});
    }
  }
  dimCombo_->OnClick([this] { DimCombo_Click(); });
  connect(conversion_, &QPushButton::clicked, this, [this] { Conversion_Click(); });

  lagPanel_ = new Label(this);
  name(*lagPanel_, "LagPanel", 0);
  lagPanel_->setText(QStringLiteral("LagPanel"));
  lagPanel_->setAlignment(Qt::AlignCenter);
  for (std::string_view face : kOwnLagPanelFaces) {
    if (!HasFontFace(face)) continue;
    SetFontFace(*lagPanel_, face);
    break;
  }
  SetFontSize(*lagPanel_, kLagPanelFontSize);
  SetFontBold(*lagPanel_, true);
  QPalette blueText = lagPanel_->palette();
  blueText.setColor(QPalette::WindowText, QColor(0, 0, 255));
  lagPanel_->setPalette(blueText);
  PlaceInDesign(*lagPanel_, {2160, 2280, 375, 375});
  lagPanel_->OnDblClick([this] { LagPanel_DblClick(); });

  verInfo_ = new IconButton(this);
  name(*verInfo_, "VerInfo", kHelpTopicVersion);
  verInfo_->SetPicture(VersionIcon());
  PlaceInDesign(*verInfo_, {3240, 2280, 375, 375});
  connect(verInfo_, &QPushButton::clicked, this, [this] { VerInfo_Click(); });

  helpAlias_ = new IconButton(this);
  name(*helpAlias_, "HelpAlias", kHelpTopicContents);
  helpAlias_->SetPicture(HelpIcon());
  PlaceInDesign(*helpAlias_, {1440, 2280, 375, 375});
  connect(helpAlias_, &QPushButton::clicked, this, [this] { HelpAlias_Click(); });

  for (IconButton* button : {verInfo_, helpAlias_}) {
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::ClickFocus);  // no tab stop
  }

  expLabel_->setBuddy(dimCombo_);
  hideLabel_[0]->setBuddy(valText_[0]);
  hideLabel_[1]->setBuddy(valText_[1]);

  QWidget::setTabOrder(dimCombo_, valText_[0]);
  QWidget::setTabOrder(valText_[0], unitCombo_[0]);
  QWidget::setTabOrder(unitCombo_[0], conversion_);
  QWidget::setTabOrder(conversion_, valText_[1]);
  QWidget::setTabOrder(valText_[1], unitCombo_[1]);
}

void MainForm::CreateFeatureControls() {
  swap_ = new IconButton(this);
  swap_->setObjectName(QStringLiteral("Swap"));
  swap_->setProperty(kHelpTopicProperty, kHelpTopicConversion);
  swap_->SetPicture(SwapIcon());
  allUnits_ = new IconButton(this);
  allUnits_->setObjectName(QStringLiteral("AllUnits"));
  allUnits_->setProperty(kHelpTopicProperty, kHelpTopicAllUnits);
  allUnits_->SetPicture(AllUnitsIcon());
  // The size of the other icon buttons, which the layout puts them beside.
  for (IconButton* button : {swap_, allUnits_}) {
    button->setGeometry(PixelsX(1440), PixelsY(2280), PixelsX(375), PixelsY(375));
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::ClickFocus);  // no tab stop: Alt+S and Alt+A reach them
  }
  connect(swap_, &QPushButton::clicked, this, [this] { Swap_Click(); });
  connect(allUnits_, &QPushButton::clicked, this, [this] { AllUnits_Click(); });
  modeLabel_ = new Label(this);
  modeLabel_->setObjectName(QStringLiteral("ModeLabel"));
  modeLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  auto action = [this](const QKeySequence& keys, auto handler) {
    auto* item = new QAction(this);
    if (!keys.isEmpty()) item->setShortcut(keys);
    item->setShortcutContext(Qt::WindowShortcut);
    addAction(item);
    connect(item, &QAction::triggered, this, handler);
    return item;
  };
  swapAction_ = action(QKeySequence(Qt::ALT | Qt::Key_S), [this] { Swap_Click(); });
  allUnitsAction_ = action(QKeySequence(Qt::ALT | Qt::Key_A), [this] { AllUnits_Click(); });
  copyWithUnitAction_ = action(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                               [this] { CopyWithUnit(presenter_.OutputBox(Fields())); });
  historyAction_ = action(QKeySequence(Qt::ALT | Qt::Key_H), [this] { History_Click(); });
  keepHistoryAction_ = new CheckAction(this);
  keepHistoryAction_->setShortcutContext(Qt::WindowShortcut);
  addAction(keepHistoryAction_);
  connect(keepHistoryAction_, &QAction::toggled, this, [this](bool on) { SetKeepHistory(on); });
  liveConversionAction_ = new CheckAction(this);
  liveConversionAction_->setShortcutContext(Qt::WindowShortcut);
  addAction(liveConversionAction_);
  connect(liveConversionAction_, &QAction::toggled, this,
          [this](bool on) { settings_.LiveConversion = on; });
  preciseAction_ = new CheckAction(this);
  preciseAction_->setShortcutContext(Qt::WindowShortcut);
  addAction(preciseAction_);
  connect(preciseAction_, &QAction::toggled, this, [this](bool on) { PreciseToggled(on); });
  // Live conversion toggled by the user is confirmed with its new state;
  // the precise mode speaks the mode it puts in force (PreciseToggled).
  connect(liveConversionAction_, &QAction::triggered, this,
          [this] { SpeakOptionState(*liveConversionAction_); });

  // The Menu key and Shift+F10 open the menu of the focused control.
  for (const QKeySequence& keys :
       {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
    auto* key = new QShortcut(keys, this);
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, [this] { ShowContextMenuForFocus(); });
  }

  for (int i = 0; i < 2; ++i) {
    TextBox* box = valText_[static_cast<std::size_t>(i)];
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(
        box, &QWidget::customContextMenuRequested, this,
        [this, box, i](const QPoint& position) { ShowContextMenu(i, box->mapToGlobal(position)); });
    // textEdited comes from every change the user makes to the text
    // (typing, pasting, deleting, cutting, undo and redo, an input method's
    // commit, a drop), never from a text the program sets.
    connect(box, &QLineEdit::textEdited, this, [this, i] { ValText_Edited(i); });

    DropDownList* list = unitCombo_[static_cast<std::size_t>(i)];
    connect(list, &QComboBox::activated, this, [this, i] { UnitCombo_UserPick(i); });
    unitSearch_[static_cast<std::size_t>(i)] = new UnitListSearch(
        *list,
        [this] {
          std::vector<std::int16_t> codes;
          if (dimCombo_->ListIndex() < 0) return codes;
          for (int u = 0; u < UnitCombo(0).ListCount(); ++u) {
            codes.push_back(static_cast<std::int16_t>(UnitCodeAtPosition(u)));
          }
          return codes;
        },
        [this] { return ShownLanguage(); },
        [this](const QString& text) { announcer_->Announce(text); });
  }
  ApplyLanguageToFeatures(ShownLanguage());
}

// --- The interface font and the minimum size -----------------------------

std::string MainForm::ExpectedUiFace(const PlatformVersionRecord& platform) {
  for (int attempt = 1; attempt < kApplicationFaceAttempt; ++attempt) {
    std::string face = CandidateFace(attempt, platform);
    if (HasFontFace(face)) return face;
  }
  return {};
}

void MainForm::BuildInInterfaceFace(const std::string& face) {
  // The font ChooseUiFont gives the form when it chooses `face`; choosing it
  // then changes nothing.
  QFont expected = font();
  try {
    SetFontFace(expected, face);
    SetFontSize(expected, kRequestedFontSize);
  } catch (const Failure&) {
    return;
  }
  setFont(expected);
}

void MainForm::ChooseUiFont(const PlatformVersionRecord& platform) {
  int attempt = 1;
  std::string candidate = CandidateFace(attempt, platform);
  bool accepted = false;
  // Any failure but a refused face is reported; Cancel and Abandon end the
  // choice with what has been set so far. The form takes what was set in
  // one change at the end.
  QFont chosen = font();
  bool changed = false;
  auto report = [](int number) { return ReportError(number); };
  while (!candidate.empty()) {
    accepted = true;
    const auto faceStop = RunTrappedStep(
        [&] {
          try {
            SetFontFace(chosen, candidate);
            changed = true;
          } catch (const Failure& failure) {
            if (failure.number() != kErrInvalidPropertyValue) throw;
            accepted = false;
            candidate = CandidateFace(++attempt, platform);
          }
        },
        report);
    if (faceStop) break;
    if (RunTrappedStep(
            [&] {
              SetFontSize(chosen, kRequestedFontSize);
              changed = true;
            },
            report)) {
      break;
    }
    if (accepted) break;
  }
  if (changed) setFont(chosen);
  if (!accepted) return;
  uiFont_.name = FontFaceOf(*this);
  uiFont_.size = FontSizeOf(*this);
  uiFont_.textHeight = TextHeight(*this, "Yy6");
}

void MainForm::ComputeMinimumSize() {
  const float b = WidthOf(*verInfo_);
  const float bh = HeightOf(*verInfo_);
  const float ch = HeightOf(*dimCombo_);
  const float widthPixels = kGap + 2 * (3 * b + 2 * kGap) + kGap + b / 3 * 7 + kGap;
  const float heightPixels = kIndent + kGap + 2 * ch + 2 * kGap + bh + kGap + ch + kGap + bh + kGap;
  minWindowWidth_ = widthPixels * taz::TwipsPerPixelX();
  minWindowHeight_ = heightPixels * taz::TwipsPerPixelY();
  geometry_->SetMinimumSize(minWindowWidth_, minWindowHeight_);
}

void MainForm::ApplyUiFontToControls() {
  if (uiFont_.name.empty()) return;
  QWidget* const controls[] = {expLabel_,   dimCombo_,     valText_[0], unitCombo_[0],
                               valText_[1], unitCombo_[1], conversion_, modeLabel_};
  for (QWidget* control : controls) {
    QFont font = control->font();
    SetFontFace(font, uiFont_.name);
    SetFontSize(font, uiFont_.size);
    control->setFont(font);
  }
  // A list's height follows its font.
  for (DropDownList* list : {dimCombo_, unitCombo_[0], unitCombo_[1]}) {
    list->resize(list->width(), list->OwnHeight());
  }
}

void MainForm::FixLagPanelSizes() {
  lagPanel_->resize(verInfo_->width() - 3, 14);
  for (RectangleShape* frame : lagFrame_) {
    frame->resize(lagPanel_->width() + 3, verInfo_->height());
  }
}

void MainForm::SetHiddenLabelCaptions() {
  hideLabel_[0]->SetCaption("&1");
  hideLabel_[1]->SetCaption("&2");
}

// --- Placing the controls -------------------------------------------------

void MainForm::LayOutMainWindow() {
  // The minimum outer size is the window's own minimum size, kept by the
  // window system; here only the controls are placed.
  const float w = static_cast<float>(width());
  const float h = static_cast<float>(height());
  const float ch = HeightOf(*dimCombo_);
  const float th = uiFont_.textHeight;
  float x = w - kMargin;
  const float y = h - kMargin - HeightOf(*verInfo_);
  const float u = (w - 2 * kGap) / 10;
  const float v = (w - 3 * kGap - kIndent) / 10;
  float y1 = 0;
  float y2 = 0;

  RunEachStep({
      [&] {
        x = x - kGap - WidthOf(*verInfo_);
        MoveTo(*verInfo_, x, y);
      },
      [&] {
        x = x - kGap - WidthOf(*helpAlias_);
        MoveTo(*helpAlias_, x, y);
      },
      [&] {
        x = x - kGap - WidthOf(*lagPanel_);
        MoveTo(*lagPanel_, x, y + (HeightOf(*verInfo_) - HeightOf(*lagPanel_)) / 2 - 2);
      },
      [&] {
        for (IconButton* button : {swap_, allUnits_}) {
          x = x - kGap - WidthOf(*button);
          MoveTo(*button, x, y);
        }
      },
      [&] {
        // The rest of the bottom row, left of the buttons, shows the mode.
        Place(*modeLabel_, kGap, y + (HeightOf(*verInfo_) - th) / 2, x - 2 * kGap, th);
      },
      [&] {
        MoveTo(*lagFrame_[0], LeftOf(*lagPanel_) - 2, TopOf(*verInfo_));
        MoveTo(*lagFrame_[1], LeftOf(*lagPanel_) - 1, TopOf(*verInfo_) + 1);
      },
      [&] {
        // The caption stays whole at any width: the list moves right of it.
        const float caption = static_cast<float>(expLabel_->sizeHint().width());
        Place(*expLabel_, kGap, kGap + (ch - th) / 2, std::max(3 * u, caption), th);
      },
      [&] {
        Place(*dimCombo_, kGap + WidthOf(*expLabel_), kGap, 5 * u,
              static_cast<float>(dimCombo_->OwnHeight()));
      },
      [&] {
        y1 = TopOf(*dimCombo_) + HeightOf(*dimCombo_) + kGap;
        Place(*valText_[0], kGap, y1, 7 * v, ch);
        Place(*unitCombo_[0], LeftOf(*valText_[0]) + 7 * v + kGap, y1, 3 * v,
              static_cast<float>(unitCombo_[0]->OwnHeight()));
      },
      [&] {
        y2 = TopOf(*verInfo_) - kGap - ch;
        Place(*valText_[1], kGap + kIndent, y2, 7 * v, ch);
        Place(*unitCombo_[1], LeftOf(*valText_[1]) + 7 * v + kGap, y2, 3 * v,
              static_cast<float>(unitCombo_[1]->OwnHeight()));
      },
      [&] {
        const float t = TopOf(*valText_[0]) + ch;
        float buttonHeight = TopOf(*valText_[1]) - t - 2 * kGap;
        if (buttonHeight < kLeastButtonHeight) buttonHeight = kLeastButtonHeight;
        const float buttonWidth = w / 10 * 4;
        Place(*conversion_, (w - buttonWidth) / 2, t + kGap, buttonWidth, buttonHeight);
      },
      [&] {
        for (std::size_t i = 0; i < 2; ++i) {
          Place(*hideLabel_[i], LeftOf(*valText_[i]), TopOf(*valText_[i]), 4, 2);
        }
      },
      [&] { geometry_->KeepNormalGeometry(); },
  });
}

}  // namespace taz

#include "ui/main_form.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "app/current_settings.h"
#include "app/errors.h"
#include "app/messages.h"
#include "app/report.h"
#include "app/trap.h"
#include "catalogue/conversion_command.h"
#include "catalogue/name_tables.h"
#include "ui/icons.h"
#include "ui/toolkit/accessibility.h"
#include "ui/toolkit/font_face.h"
#include "ui/toolkit/mouse_pointer.h"
#include "ui/toolkit/platform_version.h"
#include "ui/toolkit/qt_translation.h"
#include "ui/toolkit/twips.h"
#include "ui/toolkit/utf8_text.h"
#include "ui/ui_font.h"

namespace taz {
namespace {

// Layout constants, pixels.
constexpr float kMargin = 4;
constexpr float kGap = 7;
constexpr float kIndent = 16;
constexpr float kLeastButtonHeight = 4;

// The design client area and initial outer position, twips.
constexpr float kDesignClientWidth = 6735;
constexpr float kDesignClientHeight = 2835;
constexpr float kInitialLeft = 1005;
constexpr float kInitialTop = 1215;

constexpr float kRequestedFontSize = 10;
constexpr std::string_view kOwnLagPanelFaces[] = {"MS UI Gothic", "IPAPGothic"};
constexpr float kLagPanelFontSize = 12;

struct DesignPlace {
  float left, top, width, height;  // twips
};

// Names a screen reader announces, per language.
struct AccessibleTexts {
  const char* dimension;
  std::array<const char*, 2> values;
  std::array<const char*, 2> units;
  const char* convert;
  const char* language;
  const char* languageHint;
  const char* version;
  const char* help;
};

constexpr std::array<AccessibleTexts, 2> kAccessibleTexts{{
    {"dimension",
     {"first value", "second value"},
     {"unit of the first value", "unit of the second value"},
     "convert",
     "language",
     "double-click to switch between English and Japanese",
     "version information",
     "help"},
    {"次元",
     {"1番目の値", "2番目の値"},
     {"1番目の値の単位", "2番目の値の単位"},
     "換算",
     "言語",
     "ダブルクリックで英語と日本語を切り替えます",
     "バージョン情報",
     "ヘルプ"},
}};

// Tooltips, per language: what the control is and the key that reaches it.
// A unit list's tooltip is the full name of its unit.
struct ToolTipTexts {
  const char* dimension;
  std::array<const char*, 2> values;
  const char* convert;
  const char* language;
  const char* version;
  const char* help;
};

constexpr std::array<ToolTipTexts, 2> kToolTipTexts{{
    {"Dimension (Alt+D)",
     {"Value 1 (Alt+1)", "Value 2 (Alt+2)"},
     "Convert (Alt+C)",
     "Language (double-click: English / Japanese)",
     "Version information",
     "Help (F1)"},
    {"次元 (Alt+D)",
     {"1番目の値 (Alt+1)", "2番目の値 (Alt+2)"},
     "換算 (Alt+C)",
     "言語 (ダブルクリック: 英語 / 日本語)",
     "バージョン情報",
     "ヘルプ (F1)"},
}};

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

// A failed step of the layout or of the language is reported; Retry runs it
// again, anything else goes on with the next step.
ActionCode ReportAndGoOn(int number) {
  return ReportError(number) == ActionRetry ? ActionRetry : ActionContinue;
}

void RunEachStep(std::initializer_list<Step> steps) {
  RunTrapped(steps, ReportAndGoOn);
}

// The faces tried for the interface font, in order; an empty face ends the
// list. Beyond the historical list come the Japanese face the set-up
// installs and the face the application draws with by default, so a face
// is always found and the layout never gets a text height of 0.
std::string CandidateFace(int attempt) {
  switch (attempt) {
    case 1:
      return PlatformVersion.minor < 95 ? "System" : "ＭＳ Ｐゴシック";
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
    case 10:
      return ApplicationFontFace();
    default:
      return {};
  }
}

}  // namespace

MainForm::MainForm() {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(FromUtf8(kProductTitle));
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
  geometry_->SetLeft(kInitialLeft);
  geometry_->SetTop(kInitialTop);

  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  help->setContext(Qt::WindowShortcut);
  connect(help, &QShortcut::activated, this, [this] {
    if (helpRequested_) helpRequested_(HelpTopicOfFocus());
  });
  SetAccessibleNames(LanguageInForce());
  SetToolTips(LanguageInForce());
}

MainForm::~MainForm() = default;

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

Label& MainForm::ExpLabel(int index) {
  if (index != 0) throw std::out_of_range("ExpLabel has one element");
  return *expLabel_;
}

float MainForm::TwipsPerPixelX() const {
  return taz::TwipsPerPixelX();
}
float MainForm::TwipsPerPixelY() const {
  return taz::TwipsPerPixelY();
}

void MainForm::SetWidth(float twips) {
  geometry_->SetWidth(twips);
  // A hidden window gets no resize event; the layout runs all the same.
  if (!isVisible()) LayOutMainWindow();
}

void MainForm::SetHeight(float twips) {
  geometry_->SetHeight(twips);
  if (!isVisible()) LayOutMainWindow();
}

// --- Load steps -----------------------------------------------------------

void MainForm::ChooseUiFont() {
  int attempt = 1;
  std::string candidate = CandidateFace(attempt);
  bool accepted = false;
  // Any failure but a refused face is reported; Cancel and Abandon end the
  // choice with what has been set so far.
  auto report = [](int number) { return ReportError(number); };
  while (!candidate.empty()) {
    accepted = true;
    const auto faceStop = RunTrappedStep(
        [&] {
          try {
            SetFontFace(*this, candidate);
          } catch (const Failure& failure) {
            if (failure.number() != kErrInvalidPropertyValue) throw;
            accepted = false;
            candidate = CandidateFace(++attempt);
          }
        },
        report);
    if (faceStop) break;
    if (RunTrappedStep([&] { SetFontSize(*this, kRequestedFontSize); }, report)) break;
    if (accepted) break;
  }
  if (!accepted) return;
  UiFontName = FontFaceOf(*this);
  UiFontSize = FontSizeOf(*this);
  UiTextHeight = TextHeight(*this, "Yy6");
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
  if (UiFontName.empty()) return;
  QWidget* const controls[] = {expLabel_,   dimCombo_,     valText_[0], unitCombo_[0],
                               valText_[1], unitCombo_[1], conversion_};
  for (QWidget* control : controls) {
    SetFontFace(*control, UiFontName);
    SetFontSize(*control, UiFontSize);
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

void MainForm::ApplyLanguage(bool full) {
  int language = 0;
  int old = -1;
  int count = 0;
  int dim = -1;
  int s0 = 0;
  int s1 = 0;
  RunEachStep({
      [&] {
        if (CurrentSettings.Language == kLanguageJapanese) {
          lagPanel_->SetCaption("JP");
        } else {
          lagPanel_->SetCaption("US");
          CurrentSettings.Language = 0;
        }
        language = CurrentSettings.Language;
      },
      [&] {
        if (full) expLabel_->SetCaption(MessageCatalogue[language].CapDimension);
      },
      [&] {
        if (!full) return;
        old = dimCombo_->ListIndex();
        dimCombo_->Clear();
      },
      [&] {
        if (!full) return;
        for (std::string_view dimension : DimensionNames[language]) {
          if (dimension.empty()) break;
          dimCombo_->AddItem(dimension);
        }
      },
      [&] {
        if (!full) return;
        count = dimCombo_->ListCount();
        if (CurrentSettings.Dimension > count - 1) {
          CurrentSettings.Dimension = static_cast<std::int16_t>(count - 1);
        }
      },
      [&] {
        // Runs DimCombo_Click, which refills the unit lists with their first
        // units selected and empties the value boxes.
        if (full && count > 0) dimCombo_->SetListIndex(old >= 0 ? old : CurrentSettings.Dimension);
      },
      [&] { dim = dimCombo_->ListIndex(); },
      [&] {
        if (dim < 0) return;
        s0 = std::max(unitCombo_[0]->ListIndex(), 0);
        s1 = std::max(unitCombo_[1]->ListIndex(), 0);
      },
      [&] {
        if (dim >= 0 && dimensionChanged_) s0 = s1 = 0;
      },
      [&] {
        if (dim < 0) return;
        unitCombo_[0]->Clear();
        unitCombo_[1]->Clear();
      },
      [&] {
        if (dim < 0) return;
        for (std::string_view unit : UnitNames[language][static_cast<std::size_t>(dim)]) {
          if (unit.empty()) break;
          unitCombo_[0]->AddItem(unit);
          unitCombo_[1]->AddItem(unit);
        }
      },
      [&] {
        if (dim >= 0 && unitCombo_[0]->ListCount() - 1 >= s0) unitCombo_[0]->SetListIndex(s0);
      },
      [&] {
        if (dim >= 0 && unitCombo_[1]->ListCount() - 1 >= s1) unitCombo_[1]->SetListIndex(s1);
      },
      [&] { conversion_->setText(FromUtf8(MessageCatalogue[language].CapConvert)); },
      [&] { SetAccessibleNames(language); },
      [&] { SetToolTips(language); },
      [&] { UseQtTranslation(language); },
      [&] { ApplyLanguageToFeatures(language); },
      [&] { ApplyLanguageToSpeech(language); },
  });
}

void MainForm::ClearValueBoxes() {
  valText_[0]->SetText("");
  valText_[1]->SetText("");
}

void MainForm::SetHiddenLabelCaptions() {
  hideLabel_[0]->SetCaption("&1");
  hideLabel_[1]->SetCaption("&2");
}

void MainForm::SetAccessibleNames(int language) {
  const AccessibleTexts& texts = kAccessibleTexts[LanguageIndex(language)];
  dimCombo_->setAccessibleName(QString::fromUtf8(texts.dimension));
  for (std::size_t i = 0; i < 2; ++i) {
    valText_[i]->setAccessibleName(QString::fromUtf8(texts.values[i]));
    hideLabel_[i]->setAccessibleName(QString::fromUtf8(texts.values[i]));
    unitCombo_[i]->setAccessibleName(QString::fromUtf8(texts.units[i]));
    unitLabel_[i]->setText(QString::fromUtf8(texts.units[i]));
  }
  conversion_->setAccessibleName(QString::fromUtf8(texts.convert));
  lagPanel_->setAccessibleName(QString::fromUtf8(texts.language));
  lagPanel_->setAccessibleDescription(QString::fromUtf8(texts.languageHint));
  verInfo_->setAccessibleName(QString::fromUtf8(texts.version));
  helpAlias_->setAccessibleName(QString::fromUtf8(texts.help));
}

void MainForm::SetToolTips(int language) {
  const ToolTipTexts& texts = kToolTipTexts[LanguageIndex(language)];
  for (QWidget* control : {static_cast<QWidget*>(expLabel_), static_cast<QWidget*>(dimCombo_)}) {
    control->setToolTip(QString::fromUtf8(texts.dimension));
  }
  for (std::size_t i = 0; i < 2; ++i) {
    valText_[i]->setToolTip(QString::fromUtf8(texts.values[i]));
    UpdateUnitToolTip(static_cast<int>(i));
  }
  conversion_->setToolTip(QString::fromUtf8(texts.convert));
  lagPanel_->setToolTip(QString::fromUtf8(texts.language));
  verInfo_->setToolTip(QString::fromUtf8(texts.version));
  helpAlias_->setToolTip(QString::fromUtf8(texts.help));
}

void MainForm::UpdateUnitToolTip(int index) {
  DropDownList& list = UnitCombo(index);
  // The closed list clips long names; without a unit it says what it is for.
  const int position = list.ListIndex();
  if (position >= 0) {
    list.setToolTip(list.itemText(position));
    return;
  }
  const AccessibleTexts& texts = kAccessibleTexts[LanguageInForce()];
  list.setToolTip(QString::fromUtf8(texts.units[static_cast<std::size_t>(index)]));
}

// --- Handlers -------------------------------------------------------------

void MainForm::LayOutMainWindow() {
  // The minimum outer size is the window's own minimum size, kept by the
  // window system; here only the controls are placed.
  const float w = static_cast<float>(width());
  const float h = static_cast<float>(height());
  const float ch = HeightOf(*dimCombo_);
  const float th = UiTextHeight;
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
        MoveTo(*lagFrame_[0], LeftOf(*lagPanel_) - 2, TopOf(*verInfo_));
        MoveTo(*lagFrame_[1], LeftOf(*lagPanel_) - 1, TopOf(*verInfo_) + 1);
      },
      [&] { Place(*expLabel_, kGap, kGap + (ch - th) / 2, 3 * u, th); },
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
      [&] {
        if (IsNormalState()) normalGeometry_ = CurrentGeometry();
      },
  });
}

void MainForm::DimCombo_Click() {
  const BusyPointer busy(*this);
  dimensionChanged_ = true;
  ApplyLanguage(false);
  dimensionChanged_ = false;
  valText_[0]->SetText("");
  valText_[1]->SetText("");
  AfterDimensionChange();
}

void MainForm::ValText_GotFocus(int index) {
  TextBox& box = ValText(index);
  box.SetSelection(0, static_cast<int>(box.text().size()));
}

void MainForm::ValText_KeyPress(int index, int& keyAscii) {
  // Enter converts from this box. Any other key makes it the input only by
  // changing its text (ValText_Edited): selecting, copying or moving the
  // cursor in the result must not turn the conversion around.
  if (keyAscii == kKeyEnter) {
    reverseDirection_ = index == 1;
    Conversion_Click();
    keyAscii = 0;
  }
}

void MainForm::UnitCombo_KeyPress(int, int& keyAscii) {
  if (keyAscii == kKeyEnter) Conversion_Click();
}

void MainForm::LagPanel_DblClick() {
  const BusyPointer busy(*this);
  CurrentSettings.Language = static_cast<std::int16_t>(CurrentSettings.Language + 1);
  ApplyLanguage(true);
  SpeakLanguage();
}

void MainForm::Conversion_Click() {
  const BusyPointer busy(*this);
  ConversionRequest request;
  request.dimensionPosition = dimCombo_->ListIndex();
  for (std::size_t i = 0; i < 2; ++i) {
    request.unitPositions[i] = unitCombo_[i]->ListIndex();
    request.texts[i] = valText_[i]->Text();
  }
  request.reverseDirection = reverseDirection_;
  // A failure is reported as a failing step: Retry runs the command again,
  // Continue writes its result (0), Cancel and Abandon write nothing.
  Outcome<ConversionResult> outcome;
  const auto stop = RunReportedStep(
      [&] {
        outcome = RunConversionCommand(request);
        return outcome.error;
      },
      ReportTo());
  const ConversionResult& result = outcome.value;
  reverseDirection_ = result.reverseDirection;
  if (stop) return;
  ValText(result.outputBox).SetText(result.outputText);
  TextBox& input = ValText(result.inputBox);
  input.SetSelection(0, static_cast<int>(input.text().size()));
  input.setFocus(Qt::OtherFocusReason);
  AfterConversion(result.inputBox);
  SpeakResult(result.outputBox);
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

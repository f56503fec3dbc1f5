/*
 * Builds and runs the version dialog. The constructor creates the controls at their design places,
 * converted from twips; Action then stores the values with SetValues, has Load size, place and
 * fill the window and start the animation, and stays in exec until the dialog closes. SetValues
 * comes before Load, which uses the product number as an array index. The sequences run through
 * RunTrapped, so a failing step goes to report_ and can be repeated on its own. The animation
 * lives in symbolZoom_, which timer ticks raise from 0 to 100 while two copies of the symbol take
 * turns on screen.
 */
#include "ui/windows/vz_form.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "app/errors.h"
#include "app/language.h"
#include "app/messages.h"
#include "app/texts.h"
#include "ui/toolkit/utf8_text.h"
#include "ui/toolkit/window_placement.h"
#include "ui/windows/artwork.h"
#include "ui/windows/image_control.h"
#include "ui/windows/screen_units.h"
#include "version.h"

namespace taz {
namespace {

// What the notice pictures say (tools/make_art draws them), top to bottom,
// in `language`; "%1" is the program's version.
std::array<std::string_view, 4> NoticeTexts(int language) {
  // Only the licence line is chosen here by language, Japanese or not; the languages line is the
  // same for all, and the first two are looked up by language.
  const bool japanese = LanguageIndex(language) == kLanguageJapanese;
  return {Text(TextKey::NoticeProduct, language), Text(TextKey::NoticeLibrary, language),
          japanese ? AlikeText(TextKey::NoticeLicenceJapanese) : AlikeText(TextKey::NoticeLicence),
          AlikeText(TextKey::NoticeLanguages)};
}

using windows::ImageControl;
using windows::PixelRect;

const QColor kGrey(192, 192, 192);

// At 15 twips per pixel the window becomes 337 by 268 pixels, against 518 by 359 for the design
// area set in the constructor.
constexpr float kOuterWidthTwips = 5055;
constexpr float kOuterHeightTwips = 4020;
constexpr qreal kPanelPoints = 12;
constexpr int kZoomIntervalMs = 27;
// In percent per tick: 25 ticks of 27 ms take the symbol from 0 to 100 in about 0.7 seconds.
constexpr float kZoomStep = 4;
// Full size in pixels, equal to the 1530 by 1260 twips of the design rectangle at 15 twips per
// pixel. These values are not converted, so they stay the same at another screen resolution.
constexpr int kSymbolWidth = 102;
constexpr int kSymbolHeight = 84;
constexpr int kSymbolTop = 64;

QLabel* Panel(const QString& text, Qt::Alignment alignment, QRect geometry, QWidget* parent) {
  auto* panel = new QLabel(text, parent);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(1);
  panel->setAlignment(alignment | Qt::AlignVCenter);
  // The name and version come from the caller; as plain text, any markup characters in them are
  // shown literally.
  panel->setTextFormat(Qt::PlainText);
  panel->setGeometry(geometry);
  return panel;
}

ImageControl* Image(const char* picture, QRect geometry, QWidget* parent, bool stretch = false) {
  return new ImageControl(art::Path(picture), geometry, parent, stretch);
}

// Halves go away from zero, so 166.5 becomes 167.
int Round(float pixels) {
  return static_cast<int>(std::lround(pixels));
}

}  // namespace

// The numbers are not padded: minor 1 with revision 0 gives "1.10" for major 1.
QString VersionText(int major, int minor, int revision) {
  return QString::number(major) + QLatin1Char('.') + QString::number(minor) +
         QString::number(revision);
}

QString ProgramVersionText() {
  return VersionText(kVersionMajor, kVersionMinor, kVersionPatch);
}

VZForm::VZForm(int language, const QString& panelFace, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      report_(ReportTo()),
      language_(LanguageIndex(language)),
      panelFace_(panelFace) {
  art::EnsureLoaded();
  setWindowIcon(art::ProgramIcon());
  setSizeGripEnabled(false);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, kGrey);
  colours.setColor(QPalette::Button, kGrey);
  setPalette(colours);
  setAutoFillBackground(true);
  // The design area; the load sequence gives the window its smaller run-time
  // size, which hides what lies beyond it.
  resize(PixelRect(0, 0, 7770, 5385).size());

  appName_ = Panel(QStringLiteral("Application Name"), Qt::AlignHCenter,
                   PixelRect(120, 120, 4695, 375), this);
  appVer_[0] = Panel(FromUtf8(AlikeText(TextKey::VersionLabel)), Qt::AlignRight,
                     PixelRect(120, 480, 2295, 375), this);
  appVer_[1] = Panel(QStringLiteral("1.00"), Qt::AlignLeft, PixelRect(2520, 480, 2295, 375), this);
  appIcon_ = Image("program_32", PixelRect(480, 1320, 480, 480), this);
  vzSymbol_[0] = Image("symbol", PixelRect(1680, 960, 1530, 1260), this, true);
  // The second copy starts at y 256, but RestartSymbolAnimation moves both copies to the same
  // height before either is shown.
  vzSymbol_[1] = Image("symbol", PixelRect(3240, 3840, 1530, 1260), this, true);
  vzSymbol_[1]->hide();
  vzExp_ = Image("notice_exp", PixelRect(1575, 2280, 1800, 225), this);
  vzIcon_ = Image("maker_icon", PixelRect(4320, 2280, 480, 480), this);
  vzLibRgh_ = Image("notice_librgh", PixelRect(120, 2520, 4200, 225), this);
  vzRight_[0] = Image("notice_right_0", PixelRect(405, 2760, 4140, 225), this);
  vzRight_[1] = Image("notice_right_1", PixelRect(2280, 5160, 4545, 225), this);
  vzRight_[1]->hide();
  vzPlace_ = Image("notice_place", PixelRect(1455, 3000, 2040, 225), this);

  // Design places in twips, icon and picture of the same product sharing an index. Load moves the
  // chosen pair into the window. Product 0's icon starts at y 256, inside the 268 pixel height, so
  // it would show at the lower edge if Load did not hide it for the other products.
  const float iconPlaces[4][2] = {{840, 3840}, {5640, 240}, {5760, 1680}, {5760, 3120}};
  const float picturePlaces[4][2] = {{360, 4320}, {5160, 720}, {5160, 2160}, {5160, 3600}};
  const char* icons[4] = {"product_icon_0", "product_icon_1", "product_icon_2", "product_icon_3"};
  const char* pictures[4] = {"product_picture_0", "product_picture_1", "product_picture_2",
                             "product_picture_3"};
  for (int i = 0; i < 4; ++i) {
    libIcon_[i] = Image(icons[i], PixelRect(iconPlaces[i][0], iconPlaces[i][1], 480, 480), this);
    libExp_[i] =
        Image(pictures[i], PixelRect(picturePlaces[i][0], picturePlaces[i][1], 1485, 870), this);
  }
  // Drawn above the symbol it stands beside.
  trdMark_ = Image("trdmark", PixelRect(3120, 1320, 240, 105), this);
  trdMark_->hide();

  decision_ = new QPushButton(FromUtf8(AlikeText(TextKey::ButtonOk)), this);
  decision_->setGeometry(PixelRect(1800, 3240, 1335, 255));
  decision_->setDefault(true);

  vzTimer_ = new QTimer(this);
  // The default coarse timer may shift its ticks by some percent to save wake-ups, which could
  // make the growth uneven.
  vzTimer_->setTimerType(Qt::PreciseTimer);

  connect(decision_, &QPushButton::clicked, this, &VZForm::Decision_Click);
  connect(vzTimer_, &QTimer::timeout, this, &VZForm::vzTimer_Timer);
  // Both copies are connected because a double click reaches whichever one is on view at that
  // moment.
  for (ImageControl* symbol : vzSymbol_) {
    connect(symbol, &ImageControl::doubleClicked, this, &VZForm::VZSymbol_DblClick);
  }
  for (ImageControl* notice : vzRight_) {
    connect(notice, &ImageControl::doubleClicked, this, &VZForm::vzRight_DblClick);
  }
}

void VZForm::Action(std::optional<int> vzLNo, std::optional<QString> vzAName,
                    std::optional<QString> vzAVer) {
  // Load starts the timer, but its ticks need a running event loop, which exec provides.
  SetValues(vzLNo, std::move(vzAName), std::move(vzAVer));
  Load();
  exec();
}

void VZForm::SetValues(std::optional<int> vzLNo, std::optional<QString> vzAName,
                       std::optional<QString> vzAVer) {
  RunTrapped({
                 [&] {
                   if (!vzLNo) {
                     vzLNo_ = 0;
                     return;
                   }
                   // A number beyond 16 bits is an error, while a smaller one outside 0..3 is
                   // quietly replaced below: 40000 fails with the overflow error and, if the user
                   // goes on, leaves vzLNo_ as it was; 5 becomes 0.
                   if (*vzLNo < std::numeric_limits<std::int16_t>::min() ||
                       *vzLNo > std::numeric_limits<std::int16_t>::max()) {
                     throw Failure(kErrOverflow);
                   }
                   vzLNo_ = *vzLNo;
                 },
                 [&] { vzAName_ = vzAName ? *vzAName : QGuiApplication::applicationDisplayName(); },
                 [&] { vzAVer_ = vzAVer ? *vzAVer : ProgramVersionText(); },
                 [&] {
                   // Keeps vzLNo_ a valid index for the four-element arrays that Load reads with
                   // it.
                   if (vzLNo_ < 0 || vzLNo_ > 3) vzLNo_ = 0;
                 },
             },
             [this](int number) {
               const ActionCode action = report_(number);
               // Nothing here gives up: every code but Retry goes on.
               return action == ActionRetry ? ActionRetry : ActionContinue;
             });
}

// Each step is trapped separately, so one that fails costs only its own effect and the window
// still opens. Later steps build on earlier ones: centring needs the final size, and the
// description reads the label text.
void VZForm::Load() {
  RunTrapped(
      {
          [] {},  // control coordinates are pixels already
          [this] {
            setWindowTitle(vzAName_ + QStringLiteral(" - ") +
                           FromUtf8(MessageCatalogue[language_].CapVersionInfo));
          },
          [this] {
            const QString& face = panelFace_;
            for (QLabel* panel : {appName_, appVer_[0], appVer_[1]}) {
              QFont font = panel->font();
              // With no face given, the panel keeps its inherited family and only the size
              // changes.
              if (!face.isEmpty()) font.setFamilies({face});
              font.setPointSizeF(kPanelPoints);
              panel->setFont(font);
            }
          },
          [this] {
            // The fixed size is also the width that the second notice and the growing symbol are
            // centred in.
            setFixedSize(windows::PixelsX(kOuterWidthTwips), windows::PixelsY(kOuterHeightTwips));
          },
          [this] {
            // Over the window it was opened from, on that window's screen.
            if (parentWidget()) {
              CentreOver(*this, *parentWidget());
            } else {
              windows::CentreOnScreen(*this);
            }
          },
          [this] {
            appName_->setText(vzAName_);
            appVer_[1]->setText(vzAVer_);
          },
          [this] {
            // The notices are pictures: a screen reader reads the window's
            // texts from its description when the window opens.
            QStringList texts{appName_->text(), appVer_[0]->text() + QLatin1Char(' ') + vzAVer_};
            for (const std::string_view notice : NoticeTexts(language_)) {
              // Notices without a "%1" have no place for the version argument.
              texts.append(FromUtf8(FormatText(notice, {kProductVersion})));
            }
            setAccessibleDescription(texts.join(QStringLiteral(". ")));
          },
          [this] {
            const int n = vzLNo_;
            // Fixed pixel places at the right side of the window: a picture 99 pixels wide at x
            // 236 ends at 335, just inside the width of 337.
            libIcon_.at(n)->move(268, 64);
            libExp_.at(n)->move(236, 96);
            // The window is a little larger here than where it was first
            // drawn, so the other products are hidden rather than merely
            // left beyond its edge.
            for (int i = 0; i < 4; ++i) {
              libIcon_[i]->setVisible(i == n);
              libExp_[i]->setVisible(i == n);
            }
          },
          [this] { vzRight_[1]->move((width() - vzRight_[1]->width()) / 2, vzRight_[0]->y()); },
          [this] { RestartSymbolAnimation(); },
          [] {
            while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
          },
      },
      [this](int number) {
        const ActionCode action = report_(number);
        return action == ActionRetry ? ActionRetry : ActionContinue;
      });
}

// Usable at any moment, also halfway through a run: starting a running QTimer restarts its
// interval. The copies are hidden and the zoom is reset before the timer starts, so the first tick
// begins from a known state. Here the reporter's code reaches RunTrapped unchanged, whereas Load
// turns everything but Retry into Continue.
void VZForm::RestartSymbolAnimation() {
  RunTrapped({
                 [this] {
                   vzSymbol_[0]->hide();
                   vzSymbol_[1]->hide();
                   trdMark_->hide();
                 },
                 [this] {
                   for (ImageControl* symbol : vzSymbol_)
                     symbol->setGeometry(symbol->x(), kSymbolTop, 1, 1);
                 },
                 [this] { symbolZoom_ = 0; },
                 [this] { vzTimer_->start(kZoomIntervalMs); },
             },
             report_);
}

void VZForm::vzTimer_Timer() {
  // A tick that comes after full size has been reached changes nothing.
  if (symbolZoom_ == 100) return;
  RunTrapped({
                 [this] {
                   symbolZoom_ += kZoomStep;
                   // The clamp makes the value exactly 100, which the equality tests here and in
                   // PlaceSymbol depend on, even if the step did not divide 100.
                   if (symbolZoom_ >= 100) {
                     symbolZoom_ = 100;
                     vzTimer_->stop();
                   }
                 },
                 [this] { PlaceSymbol(vzSymbol_[0]->isHidden() || symbolZoom_ == 100 ? 0 : 1); },
             },
             [this](int number) {
               // A failing tick must not tick again behind its own report.
               vzTimer_->stop();
               // The timer stays stopped after a Retry too; RestartSymbolAnimation is what starts
               // it again.
               return report_(number);
             });
}

// Resizes copy `copy` to the zoom, centres it, shows it and hides the other.
void VZForm::PlaceSymbol(int copy) {
  // The caller picks the copy that is hidden, so they alternate: copy 0 on the first tick, copy 1
  // on the second. At 100 it passes 0 whatever the turn, because the mark belongs to copy 0 at
  // full size.
  ImageControl* symbol = vzSymbol_.at(copy);
  // At zoom 4 the symbol is 4 by 3 pixels (4.08 and 3.36 rounded), and in a window 337 wide its
  // left edge is at 167.
  const int w = Round(kSymbolWidth * symbolZoom_ / 100);
  const int h = Round(kSymbolHeight * symbolZoom_ / 100);
  symbol->setGeometry(Round(static_cast<float>(width() - w) / 2.0f), symbol->y(), w, h);
  symbol->show();
  vzSymbol_[1 - copy]->hide();
  if (copy == 0 && symbolZoom_ == 100) {
    // The mark overlaps the full-size symbol, so it is raised to stay in front.
    trdMark_->raise();
    trdMark_->show();
  }
}

void VZForm::VZSymbol_DblClick() {
  RestartSymbolAnimation();
}

void VZForm::vzRight_DblClick() {
  // The index about to be shown, not the one on view. It is settled before the trap, so a repeated
  // step still works on the same notice after the first has changed what is hidden.
  const int shown = vzRight_[0]->isHidden() ? 0 : 1;
  RunTrapped(
      {[this, shown] { vzRight_[shown]->show(); }, [this, shown] { vzRight_[1 - shown]->hide(); }},
      report_);
}

void VZForm::Decision_Click() {
  accept();
}

// Accepting, rejecting and closing the dialog all end here, so no tick runs on a hidden window.
void VZForm::done(int result) {
  vzTimer_->stop();
  QDialog::done(result);
}

void VerInfo_Click(QWidget* mainWindow, int language, const QString& uiFace) {
  // This is the widget's own cursor, not an override cursor, so the loop in Load that clears
  // override cursors leaves it in place.
  if (mainWindow) mainWindow->setCursor(Qt::WaitCursor);
  {
    // The inner block destroys the form before the pointer is reset. Being destroyed first, it
    // also leaves its parent's child list, so the parent never deletes this stack object.
    VZForm form(language, uiFace, mainWindow);
    form.Action(0, FromUtf8(kProductTitle), ProgramVersionText());
  }
  if (mainWindow) mainWindow->unsetCursor();
}

}  // namespace taz

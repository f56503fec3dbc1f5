#include "ui/windows/run_form.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "app/errors.h"
#include "app/report.h"
#include "app/texts.h"
#include "ui/toolkit/utf8_text.h"
#include "ui/windows/artwork.h"
#include "ui/windows/frame_shape.h"
#include "ui/windows/image_control.h"
#include "ui/windows/screen_units.h"
#include "version.h"

namespace taz {
namespace {

using windows::ImageControl;
using windows::PixelRect;

const QColor kWhite(255, 255, 255);
const QColor kBlue(0, 0, 255);

constexpr float kOuterWidthTwips = 6480;
constexpr float kOuterHeightTwips = 1455;
constexpr qreal kLabelPoints = 13.5;

// Lit pictures of the four steps: the first is the program's own icon.
const char* const kOnPictures[4] = {"program_32", "progress_on_1", "progress_on_2",
                                    "progress_on_3"};

// How long the splash waits for the window system to put it on screen
// before the long work starts; it is on screen within milliseconds normally.
constexpr int kExposeWaitMs = 500;

}  // namespace

RunForm::RunForm(const QString& labelFace, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  art::EnsureLoaded();
  setWindowTitle(FromUtf8(kProductTitle));
  // Titled like the main window; a screen reader tells the two apart.
  setAccessibleName(FromUtf8(kProductTitle) + QStringLiteral(" - ") +
                    FromUtf8(AlikeText(TextKey::SplashName)));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, kWhite);
  setPalette(colours);
  setAutoFillBackground(true);
  setGeometry(QRect(pos(), PixelRect(0, 0, kOuterWidthTwips, kOuterHeightTwips).size()));

  border_ = new windows::FrameShape(kBlue, 2, this);
  border_->setGeometry(PixelRect(120, 120, 6255, 1455));

  const float iconLefts[4] = {360, 1080, 1680, 2280};
  for (int i = 0; i < 4; ++i) {
    offIcons_[i] =
        new ImageControl(art::Path("progress_off"), PixelRect(iconLefts[i], 840, 480, 480), this);
    onIcons_[i] =
        new ImageControl(art::Path(kOnPictures[i]), PixelRect(iconLefts[i], 1800, 480, 480), this);
    onIcons_[i]->hide();
  }
  appIcons_[0] = new ImageControl(art::Path("deco_ruler"), PixelRect(5760, 480, 480, 480), this);
  appIcons_[1] =
      new ImageControl(art::Path("deco_thermometer"), PixelRect(5160, 480, 480, 480), this);

  QFont labelFont = font();
  const QString& face = labelFace;
  if (!face.isEmpty()) labelFont.setFamilies({face});
  labelFont.setPointSizeF(kLabelPoints);
  labelFont.setBold(true);
  const char* designTexts[2] = {"Wait a moment... Now Loading. ()", "Application Name"};
  const QRect designRects[2] = {PixelRect(240, 240, 3030, 195), PixelRect(4320, 1080, 1935, 375)};
  for (int i = 0; i < 2; ++i) {
    QLabel* label = new QLabel(QString::fromLatin1(designTexts[i]), this);
    QPalette labelColours = label->palette();
    labelColours.setColor(QPalette::Window, kWhite);
    labelColours.setColor(QPalette::WindowText, kBlue);
    label->setPalette(labelColours);
    label->setAutoFillBackground(true);
    label->setFont(labelFont);
    label->setMargin(0);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(designRects[i]);
    outLabels_[i] = label;
  }
  outLabels_[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

RunForm::~RunForm() = default;

QWidget* RunForm::Border() const {
  return border_;
}

std::optional<ActionCode> RunForm::Load(const Step& loadMainForm, const Step& showMainForm,
                                        const Reporter& report) {
  loaded_ = true;
  int sw = 0;
  int sh = 0;
  const std::optional<ActionCode> stop = RunTrapped(
      {
          [this] { setWindowTitle(FromUtf8(kProductTitle)); },
          [this] {
            // Pixels inside the window, and a persistent image to draw into.
            image_ = QImage(size(), QImage::Format_RGB32);
            image_.fill(kWhite);
          },
          [this] {
            setFixedSize(windows::PixelsX(kOuterWidthTwips), windows::PixelsY(kOuterHeightTwips));
          },
          [this, &sw, &sh] {
            sw = width();
            sh = height();
            // A two-pixel shadow along the bottom and right edges.
            QPainter painter(&image_);
            painter.setPen(QGuiApplication::palette().color(QPalette::Active, QPalette::Dark));
            painter.drawLine(1, sh - 1, sw, sh - 1);
            painter.drawLine(2, sh - 2, sw, sh - 2);
            painter.drawLine(sw - 1, 1, sw - 1, sh);
            painter.drawLine(sw - 2, 2, sw - 2, sh);
          },
          [this, &sw, &sh] { border_->setGeometry(16, 16, sw - 32, sh - 32); },
          [this] {
            outLabels_[0]->setText(FromUtf8(AlikeText(TextKey::SplashWait)));
            outLabels_[0]->adjustSize();
            outLabels_[0]->move(22, 8);
          },
          [this, &sw] {
            outLabels_[1]->setText(FromUtf8(kProductTitle));
            outLabels_[1]->adjustSize();
            outLabels_[1]->move(sw - 22 - outLabels_[1]->width(), 72);
          },
          [this] {
            appIcons_[0]->move(376, 32);
            appIcons_[1]->move(appIcons_[0]->x() - 8 - appIcons_[1]->width(), appIcons_[0]->y());
          },
          [this] {
            for (int i = 0; i < static_cast<int>(onIcons_.size()); ++i) {
              offIcons_[i]->move(40 + 48 * i, 32);
              onIcons_[i]->move(offIcons_[i]->pos());
            }
          },
          [this] { offIcons_[3]->hide(); },
          [this] { windows::CentreOnScreen(*this); },
          [this] {
            show();
            raise();
            // Paint before the long work starts: wait until the window system
            // has put the splash on screen, then let the paint run.
            // Sleeping until events arrive, not polling, handles the expose
            // the moment it comes; the timer ends the wait at its limit.
            QCoreApplication::processEvents();
            if (windowHandle() && !windowHandle()->isExposed()) {
              QTimer limit;
              limit.setSingleShot(true);
              limit.start(kExposeWaitMs);
              while (windowHandle() && !windowHandle()->isExposed() && limit.isActive()) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
              }
            }
            QCoreApplication::processEvents();
            // The icon only shows in the task list, so the small pictures
            // do; it is set here, not before the splash is shown, and not
            // when the splash already shows the program icon as the
            // application's.
            const qint64 shown = windowIcon().cacheKey();
            const QIcon icon = art::SmallProgramIcon();
            if (shown != icon.cacheKey() && shown != art::ProgramIcon().cacheKey()) {
              setWindowIcon(icon);
            }
          },
          [&] {
            if (loadMainForm) loadMainForm();
          },
          [&] {
            if (showMainForm) showMainForm();
          },
      },
      report);
  RunTrappedStep([this] { Unload(); }, report);
  return stop;
}

void RunForm::Unload() {
  close();
  loaded_ = false;
}

void RunForm::SetLabelFace(const QString& face) {
  if (face.isEmpty()) return;
  // Built in that face already: nothing to lay out again.
  if (std::all_of(outLabels_.begin(), outLabels_.end(),
                  [&face](const QLabel* label) { return label->font().family() == face; })) {
    return;
  }
  for (QLabel* label : outLabels_) {
    QFont labelFont = label->font();
    labelFont.setFamilies({face});
    label->setFont(labelFont);
    label->adjustSize();
  }
  // The product name stays right-aligned 22 pixels from the right edge.
  // Painted with the next lamp: no extra round of events here.
  outLabels_[1]->move(width() - 22 - outLabels_[1]->width(), outLabels_[1]->y());
}

void RunForm::MarkStartupProgress(int step) {
  if (step < 0 || step >= static_cast<int>(onIcons_.size())) throw Failure(kErrSubscriptOutOfRange);
  onIcons_[step]->show();
  QCoreApplication::processEvents();
}

void RunForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The persistent image follows the window's size and keeps its drawing.
  if (image_.isNull() || image_.size() == size()) return;
  QImage grown(size(), QImage::Format_RGB32);
  grown.fill(kWhite);
  QPainter(&grown).drawImage(0, 0, image_);
  image_ = grown;
}

void RunForm::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

}  // namespace taz

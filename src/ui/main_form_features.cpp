// The main window beyond its first controls: the swap and all-units
// buttons, copying a value with its unit, live conversion, the context menu
// and finding a unit by typing in a unit list.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QShortcut>
#include <array>
#include <vector>

#include "app/current_settings.h"
#include "app/errors.h"
#include "catalogue/conversion_command.h"
#include "catalogue/name_tables.h"
#include "catalogue/unit_table.h"
#include "catalogue/value_text_conversion.h"
#include "ui/all_units_form.h"
#include "ui/icons.h"
#include "ui/main_form.h"
#include "ui/toolkit/check_action.h"
#include "ui/toolkit/mouse_pointer.h"
#include "ui/toolkit/twips.h"
#include "ui/toolkit/utf8_text.h"
#include "ui/toolkit/window_placement.h"
#include "ui/ui_font.h"
#include "ui/unit_list_search.h"

namespace taz {
namespace {

// Texts of the new controls and the context menu, per language.
struct FeatureTexts {
  const char* swapToolTip;
  const char* swapName;
  const char* allUnitsToolTip;
  const char* allUnitsName;
  const char* swapItem;
  const char* allUnitsItem;
  const char* copyWithUnitItem;
  const char* liveConversionItem;
};

constexpr std::array<FeatureTexts, 2> kFeatureTexts{{
    {"Swap (Alt+S)", "swap", "All units (Alt+A)", "all units", "&Swap", "&All units",
     "Copy &with unit", "&Live conversion"},
    {"入替 (Alt+S)", "入替", "全単位 (Alt+A)", "全単位", "入替(&S)", "全単位(&A)",
     "単位付きでコピー(&W)", "入力中に換算(&L)"},
}};

const FeatureTexts& TextsFor(int language) {
  return kFeatureTexts[LanguageIndex(language)];
}

QString Q(const char* utf8) {
  return QString::fromUtf8(utf8);
}

}  // namespace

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
  copyWithUnitAction_ =
      action(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), [this] { CopyWithUnit(OutputBox()); });
  liveConversionAction_ = new CheckAction(this);
  liveConversionAction_->setShortcutContext(Qt::WindowShortcut);
  addAction(liveConversionAction_);
  connect(liveConversionAction_, &QAction::toggled, this,
          [](bool on) { CurrentSettings.LiveConversion = on; });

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
    unitSearch_[static_cast<std::size_t>(i)] = new UnitListSearch(*list, [this] {
      std::vector<std::int16_t> codes;
      const int dimension = dimCombo_->ListIndex();
      if (dimension < 0) return codes;
      for (int u = 0; u < UnitCombo(0).ListCount(); ++u) {
        codes.push_back(static_cast<std::int16_t>(CodeOf(dimension, u)));
      }
      return codes;
    });
  }
  ApplyLanguageToFeatures(LanguageInForce());
}

void MainForm::ApplyLanguageToFeatures(int language) {
  const FeatureTexts& texts = TextsFor(language);
  swap_->setToolTip(Q(texts.swapToolTip));
  swap_->setAccessibleName(Q(texts.swapName));
  allUnits_->setToolTip(Q(texts.allUnitsToolTip));
  allUnits_->setAccessibleName(Q(texts.allUnitsName));
  swapAction_->setText(Q(texts.swapItem));
  allUnitsAction_->setText(Q(texts.allUnitsItem));
  copyWithUnitAction_->setText(Q(texts.copyWithUnitItem));
  liveConversionAction_->setText(Q(texts.liveConversionItem));
  // The settings are read after the window was made.
  liveConversionAction_->setChecked(CurrentSettings.LiveConversion);
  if (allUnitsForm_) allUnitsForm_->SetLanguage(language);
  RefreshAllUnits();
}

// --- Swap -----------------------------------------------------------------

void MainForm::Swap_Click() {
  const int units[2] = {unitCombo_[0]->ListIndex(), unitCombo_[1]->ListIndex()};
  for (int i = 0; i < 2; ++i) {
    if (units[1 - i] >= 0) UnitCombo(i).SetListIndex(units[1 - i]);
  }
  const std::string texts[2] = {valText_[0]->Text(), valText_[1]->Text()};
  if (texts[0].empty() && texts[1].empty()) return;
  const int input = InputBox();
  valText_[0]->SetText(texts[1]);
  valText_[1]->SetText(texts[0]);
  // The input's text is now in the other box, and the input with it.
  reverseDirection_ = input == 0;
  SetToolTips(LanguageInForce());
  RecordAllUnitsInput(1 - input);
  SpeakResult(OutputBox());
}

int MainForm::InputBox() const {
  return reverseDirection_ || IsBlankValueText(valText_[0]->Text()) ? 1 : 0;
}

// --- Copy with the unit ---------------------------------------------------

std::string MainForm::TextWithUnit(int box) const {
  const std::string text = valText_.at(static_cast<std::size_t>(box))->Text();
  if (text.empty()) return {};
  const DropDownList& list = *unitCombo_.at(static_cast<std::size_t>(box));
  if (list.ListIndex() < 0) return text;
  return text + " " + list.currentText().toStdString();
}

void MainForm::CopyWithUnit(int box) {
  const std::string text = TextWithUnit(box);
  if (!text.empty()) QGuiApplication::clipboard()->setText(FromUtf8(text));
}

// --- Live conversion ------------------------------------------------------

bool MainForm::LiveConversion() const {
  return CurrentSettings.LiveConversion;
}

void MainForm::SetLiveConversion(bool on) {
  liveConversionAction_->setChecked(on);
  CurrentSettings.LiveConversion = on;
}

void MainForm::ValText_Edited(int index) {
  // The box edited last is the next input.
  if (!CurrentSettings.LiveConversion) {
    reverseDirection_ = index == 1;
    return;
  }
  // A blank box changes nothing but the output, the direction included.
  if (!IsBlankValueText(ValText(index).Text())) reverseDirection_ = index == 1;
  LiveConvert(index);
}

void MainForm::UnitCombo_UserPick(int) {
  if (CurrentSettings.LiveConversion) LiveConvert(InputBox());
}

void MainForm::LiveConvert(int inputBox) {
  const int outputBox = 1 - inputBox;
  TextBox& output = ValText(outputBox);
  SetToolTips(LanguageInForce());
  const std::string input = ValText(inputBox).Text();
  const int dimension = dimCombo_->ListIndex();
  const int from = UnitCombo(inputBox).ListIndex();
  const int to = UnitCombo(outputBox).ListIndex();
  if (IsBlankValueText(input) || dimension < 0 || from < 0 || to < 0) {
    output.SetText("");
  } else {
    const Outcome<ValueText> result =
        ConvertValueText(input, static_cast<std::int16_t>(CodeOf(dimension, from)),
                         static_cast<std::int16_t>(CodeOf(dimension, to)));
    output.SetText(result.value.text);
    if (result.error != 0) {
      output.setToolTip(FromUtf8(ErrorDescription(result.error, LanguageInForce())));
    }
  }
  RecordAllUnitsInput(inputBox);
  ScheduleLiveSpeech();
}

// --- All units ------------------------------------------------------------

AllUnitsForm* MainForm::AllUnitsWindow() const {
  return allUnitsForm_;
}

void MainForm::AllUnits_Click() {
  const BusyPointer busy(*this);
  if (!allUnitsForm_) {
    allUnitsForm_ = new AllUnitsForm(this);
    allUnitsForm_->OnRowChosen([this](int row) { ChooseAllUnitsRow(row); });
    allUnitsForm_->OnHelpRequested([this] {
      if (helpRequested_) helpRequested_(kHelpTopicAllUnits);
    });
    allUnitsForm_->SetLanguage(LanguageInForce());
    if (!UiFontName.empty()) allUnitsForm_->setFont(dimCombo_->font());
  }
  // Each opening puts it beside this window; an open one stays where it is.
  if (!allUnitsForm_->isVisible()) PlaceBeside(*allUnitsForm_, *this);
  // Brought to the front, also from the task bar where it was minimised.
  allUnitsForm_->setWindowState(allUnitsForm_->windowState() & ~Qt::WindowMinimized);
  allUnitsForm_->show();
  allUnitsForm_->raise();
  allUnitsForm_->activateWindow();
  RefreshAllUnits();
}

void MainForm::CloseAllUnitsWindow() {
  if (allUnitsForm_) allUnitsForm_->close();
}

void MainForm::AfterConversion(int inputBox) {
  SetToolTips(LanguageInForce());
  RecordAllUnitsInput(inputBox);
}

void MainForm::AfterDimensionChange() {
  allUnitsText_.clear();
  allUnitsUnit_ = 0;
  RefreshAllUnits();
}

void MainForm::RecordAllUnitsInput(int inputBox) {
  allUnitsText_ = ValText(inputBox).Text();
  allUnitsUnit_ = UnitCombo(inputBox).ListIndex();
  RefreshAllUnits();
}

void MainForm::RefreshAllUnits() {
  if (!allUnitsForm_) return;
  const int language = LanguageInForce();
  const int dimension = dimCombo_->ListIndex();
  if (dimension < 0) {
    allUnitsForm_->SetRows(0, nullptr);
    return;
  }
  const bool blank = IsBlankValueText(allUnitsText_) || allUnitsUnit_ < 0;
  const auto source = static_cast<std::int16_t>(CodeOf(dimension, std::max(allUnitsUnit_, 0)));
  // The window converts a row only when it shows it.
  allUnitsForm_->SetRows(UnitCount(language, dimension), [language, dimension, blank, source,
                                                          text = allUnitsText_](int u) {
    AllUnitsForm::Row row;
    row.unit = FromUtf8(
        UnitNames[language][static_cast<std::size_t>(dimension)][static_cast<std::size_t>(u)]);
    if (!blank) {
      const Outcome<ValueText> result =
          ConvertValueText(text, source, static_cast<std::int16_t>(CodeOf(dimension, u)));
      row.value = FromUtf8(result.value.text);
      if (result.error != 0) row.reason = FromUtf8(ErrorDescription(result.error, language));
    }
    return row;
  });
}

void MainForm::ChooseAllUnitsRow(int row) {
  DropDownList& output = UnitCombo(OutputBox());
  if (row < 0 || row >= output.ListCount()) return;
  output.SetListIndex(row);
  Conversion_Click();
}

// --- Context menu ---------------------------------------------------------

QMenu* MainForm::ShowContextMenu(int box, const QPoint& globalPosition) {
  QMenu* menu = nullptr;
  if (box == 0 || box == 1) {
    TextBox& valueBox = ValText(box);
    menu = valueBox.createStandardContextMenu();
    menu->addSeparator();
  } else {
    menu = new QMenu(this);
  }
  menu->setObjectName(QStringLiteral("ContextMenu"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addAction(swapAction_);
  menu->addAction(allUnitsAction_);
  if (box == 0 || box == 1) {
    // This box, whichever is the output.
    QAction* copy = menu->addAction(copyWithUnitAction_->text());
    connect(copy, &QAction::triggered, this, [this, box] { CopyWithUnit(box); });
    copy->setEnabled(!TextWithUnit(box).empty());
  } else {
    menu->addAction(copyWithUnitAction_);
  }
  menu->addAction(liveConversionAction_);
  AddSpeechMenuItems(*menu);
  menu->popup(globalPosition);
  return menu;
}

void MainForm::ShowContextMenuForFocus() {
  QWidget* focus = focusWidget();
  for (int i = 0; i < 2; ++i) {
    TextBox& box = ValText(i);
    if (focus != &box) continue;
    ShowContextMenu(
        i, box.mapToGlobal(box.inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomLeft()));
    return;
  }
  QWidget* at = focus ? focus : this;
  ShowContextMenu(-1, at->mapToGlobal(at->rect().center()));
}

void MainForm::contextMenuEvent(QContextMenuEvent* event) {
  ShowContextMenu(-1, event->globalPos());
  event->accept();
}

}  // namespace taz

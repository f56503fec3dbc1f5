/*
 * Hands RunTrapped an ordered list of start-up steps that fill the global settings and then set up
 * the form from them. The order matters where one step reads what an earlier one stored.
 */
#include "ui/default_load.h"

#include "app/current_settings.h"
#include "app/trap.h"
#include "catalogue/name_tables.h"
#include "ui/toolkit/platform_version.h"

namespace taz {

void LoadMainFormWithDefaults(MainForm& form) {
  RunTrapped({
                 [] { PlatformVersion = QueryPlatformVersion(); },
                 [] {
                   // Must come before the placement step below, which would otherwise read
                   // whatever WindowPlacement held before.
                   CurrentSettings = SettingsRecord{};
                   WindowPlacement = PlacementRecord{};
                 },
                 [&] { form.ChooseUiFont(); },
                 [] { BuildTextTables(); },
                 [&] { form.ComputeMinimumSize(); },
                 [&] { form.ApplyUiFontToControls(); },
                 [&] { form.SetDimensionChanged(false); },
                 [&] { form.FixLagPanelSizes(); },
                 [&] {
                   // Working from a copy keeps all four values from one record, even if a setter
                   // should change the global on the way.
                   const PlacementRecord placement = WindowPlacement;
                   form.SetWidth(placement.Width);
                   form.SetHeight(placement.Height);
                   form.SetLeft(placement.Left);
                   form.SetTop(placement.Top);
                 },
                 [&] { form.SetReverseDirection(false); },
                 [&] { form.ApplyLanguage(); },
                 [&] { form.ClearValueBoxes(); },
                 [&] { form.SetHiddenLabelCaptions(); },
             },
             ReportTo());
}

}  // namespace taz

#pragma once

#include "app/ui/main_window.h"
#include "base/settings_store.h"
#include "channeldb/sat_list_rebuild.h"
#include "sample_db/sample_database.h"
#include "support/fake_player_launcher.h"
#include "support/fake_reachability.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"

#include <memory>

namespace tt::test {

// A main window showing a sample database in TV mode, its working folder a fresh one, with
// fakes for every port; with a language, Edit > Language… chooses through it.
struct SampleMainWindow
{
    explicit SampleMainWindow(UiLanguage* language = nullptr)
    {
        MainWindowPorts ports(settings, reachability, prompter, player);
        ports.workingFolder = dir.str();
        ports.language = language;
        window = std::make_unique<MainWindow>(ports);
        auto& model = window->model();
        model.images() = makeSampleDatabase(21);
        model.satList() = rebuildSatList(model.images());
        model.showMode(kModeTv);
        window->refillAll();
        window->show();
    }

    TempDir dir;
    MemorySettingsStore settings;
    FakeReachability reachability;
    ScriptedPrompter prompter;
    FakePlayerLauncher player;
    std::unique_ptr<MainWindow> window;
};

} // namespace tt::test

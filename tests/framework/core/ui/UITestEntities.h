// Entities, an animation and templates for the UI framework's tests: every entity kind as a probe
// that writes its hooks to one journal ("A:OnShowBegin"), an animation that plays for a set time
// of real time, and a fixture that builds a UI manager over a configuration made in code.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/Delay.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"

#include "framework/core/ui/UIConfig.h"
#include "framework/core/ui/UIPopUpPanel.h"
#include "framework/core/ui/UISelfDependentPanel.h"
#include "framework/core/ui/UITransition.h"
#include "framework/core/ui/UIWindow.h"
#include "framework/core/ui/UIWindowDependentPanel.h"
#include "framework/core/ui/manager/UIManager.h"

#include "tests/support/EngineHost.h"

namespace UITesting {

using namespace Bramblekit::Core::UI;
using Bramblekit::Core::UI::Manager::UIManager;

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

/// Hooks of an entity of `Kind`, written to the journal under the name `NAME`.
template <class Kind, char NAME> class Probe : public Kind {
public:
    static std::string Note(const std::string& hook) { return std::string(1, NAME) + ":" + hook; }

protected:
    Engine::AsyncTask<> OnCreation() override {
        Journal().push_back(Note("OnCreation"));
        co_return;
    }
    void OnShowBegin() override { Journal().push_back(Note("OnShowBegin")); }
    void OnShowEnd() override { Journal().push_back(Note("OnShowEnd")); }
    void OnHideBegin() override { Journal().push_back(Note("OnHideBegin")); }
    void OnHideEnd() override { Journal().push_back(Note("OnHideEnd")); }
};

using WindowA = Probe<UIWindow, 'A'>;
using WindowB = Probe<UIWindow, 'B'>;
using WindowC = Probe<UIWindow, 'C'>;
using PanelP = Probe<UIWindowDependentPanel, 'P'>;
using PanelQ = Probe<UIWindowDependentPanel, 'Q'>;
using SelfPanel = Probe<UISelfDependentPanel, 'S'>;
using PopUp = Probe<UIPopUpPanel, 'U'>;
using PlainPanel = Probe<UIPanel, 'L'>;
using NeitherEntity = Probe<UIEntity, 'N'>;

/// Plays for `seconds` of real time; writes its steps to the journal under `name`.
class TimedAnimation final : public UIAnimation {
public:
    TimedAnimation(std::string name, float seconds) : _name(std::move(name)), _seconds(seconds) {}
    void BeforeStart() override { Journal().push_back(_name + ":BeforeStart"); }
    void ResetDefaultState() override { Journal().push_back(_name + ":Reset"); }
    Engine::AsyncTask<> Play(Engine::CancellationToken token) override {
        Journal().push_back(_name + ":Play");
        co_await Engine::Delay(_seconds, Engine::TimeScaleType::UNSCALED, token);
        Journal().push_back(_name + ":Played");
    }

private:
    std::string _name;
    float _seconds;
};

/// The root every UI template needs: canvas, raycaster and canvas group, then what `build` adds.
inline Engine::Template ScreenTemplate(std::string name, std::function<void(Engine::SceneObject&)> build) {
    return Engine::Template(
        std::move(name),
        [build](Engine::SceneObject& root) {
            root.GetRectTransform()->StretchToParent();
            root.AddComponent<Engine::Canvas>();
            root.AddComponent<Engine::GraphicRaycaster>();
            root.AddComponent<Engine::CanvasGroup>();
            build(root);
        },
        true);
}

/// The template of an entity of class T; `configure` may wire it.
template <class T>
Engine::Template EntityTemplate(std::string name = "Entity", std::function<void(T&)> configure = {}) {
    return ScreenTemplate(std::move(name), [configure](Engine::SceneObject& root) {
        T* entity = root.AddComponent<T>();
        if (configure) {
            configure(*entity);
        }
    });
}

/// A UI manager over a configuration made in code, on a host of 0.1 s frames.
class UIFixture : public ::testing::Test {
protected:
    UIFixture() { Journal().clear(); }

    /// An entity entry; the template lives as long as the fixture.
    void AddEntity(Engine::Template prefab, bool loadAtStartUp = true) {
        _templates.push_back(std::make_unique<Engine::Template>(std::move(prefab)));
        config.UIEntities.push_back({_templates.back().get(), loadAtStartUp});
    }
    void AddTransition(const std::string& key, Engine::Template prefab) {
        _templates.push_back(std::make_unique<Engine::Template>(std::move(prefab)));
        config.Transitions.emplace_back(key, _templates.back().get());
    }

    /// The manager's root as the game builds it, with the manager over `config`.
    UIManager* BuildManager(bool startFaded = true, bool logEnabled = false) {
        Engine::SceneObject* root = Engine::SceneObject::CreateUI("UIManager");
        root->SetActive(false);
        root->GetRectTransform()->StretchToParent();
        root->AddComponent<Engine::Canvas>();
        root->AddComponent<Engine::CanvasScaler>();
        root->AddComponent<Engine::GraphicRaycaster>();
        root->AddComponent<Engine::CanvasGroup>();
        manager = root->AddComponent<UIManager>(&config, startFaded, Engine::Color::Black(), logEnabled);
        root->SetActive(true);
        return manager;
    }

    /// Builds the manager and runs one frame, so every first-batch entity is registered.
    void Start(bool startFaded = true) {
        BuildManager(startFaded);
        host.Step();
    }

    template <class T> T* Get() const { return manager->ResolveUIEntity<T>(); }
    bool IsShown(const UIPanel* panel) const {
        for (const auto& shown : manager->ShowedPanels()) {
            if (shown.Get() == panel) {
                return true;
            }
        }
        return false;
    }
    static bool CanvasOn(const UIEntity* entity) {
        return entity->GetSceneObject().GetComponent<Engine::Canvas>()->IsEnabled();
    }
    static size_t CountOf(const std::string& note) {
        return size_t(std::count(Journal().begin(), Journal().end(), note));
    }

    ::Testing::EngineHost host{0.1f};
    UIConfig config;
    UIManager* manager = nullptr;

private:
    std::vector<std::unique_ptr<Engine::Template>> _templates;
};

} // namespace UITesting

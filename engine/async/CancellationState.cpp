#include "engine/async/CancellationState.h"

#include <algorithm>
#include <utility>

namespace Engine {

// Listens on a parent on behalf of a linked state; owned by the child.
class CancellationState::ParentLink final : public CancellationListener {
public:
    ParentLink(CancellationState& child, std::shared_ptr<CancellationState> parent)
        : _child(child), _parent(std::move(parent)) {}
    ~ParentLink() override { _parent->RemoveListener(*this); }
    void OnCanceled() override { _child.Cancel(); }

private:
    CancellationState& _child;
    std::shared_ptr<CancellationState> _parent;
};

CancellationState::CancellationState() = default;
CancellationState::~CancellationState() = default;

void CancellationState::Cancel() {
    if (MarkCanceled()) {
        NotifyListeners();
    }
}

bool CancellationState::MarkCanceled() {
    return !std::exchange(_canceled, true);
}

void CancellationState::NotifyListeners() {
    // A listener may drop the last source or token of this state.
    auto keepAlive = shared_from_this();
    // Taken one at a time: a listener may remove others (frames destroyed) while we call it.
    while (!_listeners.empty()) {
        CancellationListener* listener = _listeners.front();
        _listeners.erase(_listeners.begin());
        listener->OnCanceled();
    }
}

void CancellationState::AddListener(CancellationListener& listener) {
    _listeners.push_back(&listener);
}

void CancellationState::RemoveListener(CancellationListener& listener) {
    auto found = std::find(_listeners.begin(), _listeners.end(), &listener);
    if (found != _listeners.end()) {
        _listeners.erase(found);
    }
}

void CancellationState::LinkTo(const std::shared_ptr<CancellationState>& parent) {
    if (parent->IsCanceled()) {
        Cancel();
        return;
    }
    _links.push_back(std::make_unique<ParentLink>(*this, parent));
    parent->AddListener(*_links.back());
}

bool CancellationState::SetDeadline(double realtime) {
    _deadline = realtime;
    return !std::exchange(_watched, true);
}

} // namespace Engine

// The handler list under every signal and observable value. Handlers run in subscription order;
// one added during a dispatch waits for the next dispatch, one disposed during a dispatch is not
// called again, and a handler may dispatch the list again (nested dispatches are allowed).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/reactive/Disposable.h"

namespace Engine {

template <class... Args> class SubscriberList {
public:
    using Handler = std::function<void(Args...)>;

    SubscriberList() = default;
    SubscriberList(const SubscriberList&) = delete;
    SubscriberList& operator=(const SubscriberList&) = delete;

    Disposable Add(Handler handler);
    /// Adds `handler` and calls it at once with `args` (the list's own copy of it, so state the
    /// handler keeps carries over to later dispatches).
    Disposable AddAndCall(Handler handler, Args... args);
    void Dispatch(Args... args) {
        // A list without handlers has nothing to run and nothing to release afterwards.
        if (!_nodes.empty()) {
            DispatchWhile([] { return true; }, args...);
        }
    }
    /// Dispatches while `stillCurrent()` holds, tested before each handler: a newer dispatch
    /// started from a handler makes the rest of this one pointless.
    template <class Still> void DispatchWhile(Still stillCurrent, Args... args);
    /// Handlers not yet disposed.
    size_t Count() const;

    /// Drops the owner's reference. A list that is dispatching right now (its owner was
    /// destroyed by one of its handlers) holds on to itself until that dispatch returns, so the
    /// owner need not copy its reference around every dispatch.
    static void Release(std::shared_ptr<SubscriberList>&& list);

private:
    // Shared by the list and the subscriber's handle, so either may go first. Disposing switches
    // the node off and frees its handler unless it is running right now (then it goes when that
    // call returns); the list drops the node at its next quiet moment.
    struct Node final : IDisposable {
        explicit Node(Handler h) : handler(std::move(h)) {}
        void Dispose() override {
            active = false;
            ReleaseIfIdle();
        }
        /// Frees the handler (and what it captured) unless it is running right now.
        void ReleaseIfIdle() {
            if (!active && running == 0) {
                handler = nullptr;
            }
        }
        Handler handler;
        bool active = true;
        int running = 0;
    };

    struct Counter {
        explicit Counter(int& count) : _count(count) { ++_count; }
        ~Counter() { --_count; }
        int& _count;
    };

    void DropInactive();

    std::vector<std::shared_ptr<Node>> _nodes;
    int _depth = 0;
    /// Set by Release during a dispatch; let go when the outermost dispatch ends.
    std::shared_ptr<SubscriberList> _selfUntilDispatched;
};

template <class... Args> Disposable SubscriberList<Args...>::Add(Handler handler) {
    // Lists that are subscribed and disposed but never dispatched still shed dead nodes before
    // growing.
    if (_depth == 0 && _nodes.size() == _nodes.capacity()) {
        DropInactive();
    }
    auto node = std::make_shared<Node>(std::move(handler));
    _nodes.push_back(node);
    return Disposable(std::move(node));
}

template <class... Args> Disposable SubscriberList<Args...>::AddAndCall(Handler handler, Args... args) {
    Disposable subscription = Add(std::move(handler));
    // Held here too: the handler may dispose itself and a nested dispatch may then drop it.
    std::shared_ptr<Node> node = _nodes.back();
    {
        Counter running(node->running);
        node->handler(args...);
    }
    node->ReleaseIfIdle();
    return subscription;
}

template <class... Args>
template <class Still>
void SubscriberList<Args...>::DispatchWhile(Still stillCurrent, Args... args) {
    bool sawInactive = false;
    {
        Counter depth(_depth);
        // Nodes added during the dispatch sit past `count`; nothing is removed while _depth > 0,
        // so the node pointers stay valid even if the vector grows.
        const size_t count = _nodes.size();
        for (size_t i = 0; i < count && stillCurrent(); ++i) {
            Node* node = _nodes[i].get();
            if (!node->active) {
                sawInactive = true;
                continue;
            }
            {
                Counter running(node->running);
                node->handler(args...);
            }
            node->ReleaseIfIdle();
        }
    }
    if (_depth > 0) {
        return;
    }
    if (sawInactive) {
        DropInactive();
    }
    // Last: this may free the list.
    std::shared_ptr<SubscriberList> released = std::move(_selfUntilDispatched);
}

template <class... Args> void SubscriberList<Args...>::Release(std::shared_ptr<SubscriberList>&& list) {
    if (list && list->_depth > 0) {
        SubscriberList& dispatching = *list;
        dispatching._selfUntilDispatched = std::move(list);
    }
    list.reset();
}

template <class... Args> size_t SubscriberList<Args...>::Count() const {
    size_t count = 0;
    for (const auto& node : _nodes) {
        count += node->active ? 1 : 0;
    }
    return count;
}

template <class... Args> void SubscriberList<Args...>::DropInactive() {
    std::erase_if(_nodes, [](const std::shared_ptr<Node>& node) { return !node->active; });
}

} // namespace Engine

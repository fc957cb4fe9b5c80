// The compiled part of polymorphic allocators, which emscripten 3.1.6 ships without (its
// libc++experimental is not built): the global heap as the new-delete and the default resource.
#include <atomic>
#include <memory_resource>
#include <new>

#include <emscripten/version.h>

_LIBCPP_BEGIN_NAMESPACE_LFTS_PMR

namespace {

class HeapResource final : public memory_resource {
    void* do_allocate(size_t bytes, size_t alignment) override { return ::operator new(bytes, align_val_t(alignment)); }
    void do_deallocate(void* block, size_t bytes, size_t alignment) override {
        ::operator delete(block, bytes, align_val_t(alignment));
    }
    bool do_is_equal(const memory_resource& other) const noexcept override { return this == &other; }
};

std::atomic<memory_resource*>& DefaultResource() {
    static std::atomic<memory_resource*> resource{new_delete_resource()};
    return resource;
}

} // namespace

memory_resource* new_delete_resource() noexcept {
    static HeapResource heap;
    return &heap;
}

memory_resource* get_default_resource() noexcept {
    return DefaultResource().load();
}

memory_resource* set_default_resource(memory_resource* resource) noexcept {
    return DefaultResource().exchange(resource ? resource : new_delete_resource());
}

_LIBCPP_END_NAMESPACE_LFTS_PMR

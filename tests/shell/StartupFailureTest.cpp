// Start-up that fails before the application object exists: the memory for it cannot be
// had. This executable replaces the global allocator so that one allocation of the size
// of the application object can be made to fail.

#include "platform/Application.h"
#include "shell/Startup.h"
#include "shell/UFrmMain.h"
#include "tests/support/UiTestSupport.h"

#include <cstdlib>
#include <new>

namespace {

// The size of the next allocation to fail; 0 for none.
std::size_t failingSize = 0;

} // namespace

// Every form of the global allocator is replaced, so that whatever form a library uses,
// memory is given and taken back by the same pair (a sanitizer reports a mix of its own
// operator new and this operator delete).
void* operator new(std::size_t size) {
    if (size == failingSize && size != 0) {
        failingSize = 0;
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
    return operator new(size, nothrow);
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a non-zero multiple of the alignment.
    const std::size_t rounded = size == 0 ? align : (size + align - 1) / align * align;
    if (void* memory = std::aligned_alloc(align, rounded))
        return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size, std::align_val_t alignment) {
    return operator new(size, alignment);
}

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return operator new(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, std::align_val_t alignment,
                     const std::nothrow_t& nothrow) noexcept {
    return operator new(size, alignment, nothrow);
}

// Out of line: a compiler that inlines a delete beside the new it pairs with would take the
// free() of memory from operator new for a mismatch.
[[gnu::noinline]] static void Release(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory) noexcept {
    Release(memory);
}
void operator delete[](void* memory) noexcept {
    Release(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    Release(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    Release(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    Release(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    Release(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    Release(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    Release(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    Release(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    Release(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    Release(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    Release(memory);
}

namespace {

TEST(FailedStart, BeforeTheApplicationExistsShowsTheErrorBoxWithoutTitleAndEndsWithZero) {
    MessageBoxRecorder boxes;
    failingSize = sizeof(TApplication);
    const int exitCode = RunProgram();
    const bool failed = failingSize == 0;
    failingSize = 0;
    ASSERT_TRUE(failed) << "no allocation of the application object's size was made";

    EXPECT_EQ(exitCode, 0);
    const RecordedBox box = boxes.Only();
    EXPECT_EQ(box.text, QStringLiteral("std::bad_alloc."));
    EXPECT_EQ(box.caption, QString()); // there is no application title yet
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(Application, nullptr);
    EXPECT_EQ(FrmMain, nullptr);
}

} // namespace

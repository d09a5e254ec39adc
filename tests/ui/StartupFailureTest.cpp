// Start-up that fails before the application object exists: the memory for it cannot be
// had. This executable replaces the global allocator so that one allocation of the size
// of the application object can be made to fail.

#include "platform/Application.h"
#include "shell/Startup.h"
#include "shell/UFrmMain.h"
#include "tests/ui/UiTestSupport.h"

#include <cstdlib>
#include <new>

namespace {

// The size of the next allocation to fail; 0 for none.
std::size_t failingSize = 0;

} // namespace

void* operator new(std::size_t size) {
    if (size == failingSize && size != 0) {
        failingSize = 0;
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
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

/*
 * Turns the stored result into the clipboard text and picks the message that goes with it, leaving
 * the clipboard and the box themselves to the caller.
 */
#include "particle4d/ParticleCopy.h"

#include "shell/number/TextLines.h"

#include <memory>
#include <new>

namespace {

const char* const kCopiedText = "结果字符串组已经成功地复制到剪切板！";
const char* const kCopiedCaption = "系统操作成功提示";
const char* const kNoListText = "不能创建结果字符串组指针！停止执行本功能。";
const char* const kNoListCaption = "系统错误提示";

} // namespace

TParticleCopy CopyParticleResult(const TParticleValues& values) {
    // With std::nothrow a failed allocation gives nullptr for the test below instead of an
    // exception.
    std::unique_ptr<TStringList> list(new (std::nothrow) TStringList);
    if (list == nullptr)
        return {false, std::string(), kNoListText, kNoListCaption};
    values.NumResult.ListLines(list.get());
    return {true, list->Text(), kCopiedText, kCopiedCaption};
}

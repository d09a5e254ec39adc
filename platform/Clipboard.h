#pragma once
// The system clipboard as plain text.

#include <string>

// Replaces the clipboard's content with the UTF-8 text as plain text.
void SetClipboardText(const std::string& text);
std::string ClipboardText();

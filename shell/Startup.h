#pragma once
// The start-up of the program. Needs a QApplication.

#include <functional>

// Creates every window once into its global reference: FrmMain, then the listed forms'
// windows in the list's order (shell/forms/FormList.h).
void CreateWindows();

// Sets the arithmetic environment and the decimal separator, creates the application
// object with its title, then runs createWindows. Throws what window creation throws.
void InitializeProgram(const std::function<void()>& createWindows = CreateWindows);

// InitializeProgram, then the message loop until the main window is closed. An exception
// during start-up is shown in the error box and ends the program. Always returns 0.
int RunProgram(const std::function<void()>& createWindows = CreateWindows);

// Destroys the application object and every window (also after a failed start-up).
void ShutdownProgram();

#pragma once
// The particle window's copy command, without Qt: the six-line listing of NumResult as
// stored (the result edits are not read), each line ended by CR LF, for the clipboard, and
// the message box that follows. When the list for the listing cannot be made, nothing is
// copied and the box says so. Throws what the listing's conversions throw (std::bad_alloc).

#include "particle4d/ParticleFields.h"

#include <string>

// The objectName of the copy button.
inline constexpr char kParticleCopyButton[] = "BtnCopyResult";

struct TParticleCopy {
    bool copied;           // whether clipboard holds the listing
    std::string clipboard; // the listing; empty when not copied
    const char* message;   // the box's text
    const char* caption;   // the box's caption
};

TParticleCopy CopyParticleResult(const TParticleValues& values);

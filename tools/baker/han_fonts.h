// Cuts the system's bold Han faces down to the characters of the game's texts (platform/desktop/han_fonts.h).
#pragma once

#include <map>

#include "tools/baker/oven.h"

namespace dwellmix::baker {

/// One face of an installed font file.
struct InstalledFace {
    Path file;
    int index = 0;
};

/// By form.
using HanFaces = std::map<std::string, InstalledFace, std::less<>>;

/// The bold face of each form, as the game's text finds it. A form whose family is not installed is left out, with a
/// note: the game then sets its characters in whatever the system offers.
HanFaces FindHanFaces();

/// The cut of each face, to the characters of the texts in `textsFolder` of the languages that take its form, of
/// Pango's sample of the language written in it, and of every language's own name, which the language chooser shows in
/// all of them. It keeps the tables and glyphs that
/// shaping those characters needs, so that they are set and drawn as the whole face would.
std::map<std::string, Recipe> PlanHanFonts(const Path& textsFolder, const HanFaces& faces);

}  // namespace dwellmix::baker

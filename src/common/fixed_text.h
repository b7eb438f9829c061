// The length limit of every text the program keeps in fixed-size form: paths,
// commands, file names, the version line, label fields and cell texts. A longer
// text is cut to its first FixedTextLength characters.
#pragma once

constexpr int FixedTextLength = 255;

// The fifteen terms of the glossary, in the order of its list: the label written in the list
// (12 characters) and the definition written in the box (four lines of 38 characters, blank
// lines included, so that every row of the box is overwritten). Code page 437 texts.
#pragma once

#include <array>
#include <string_view>

namespace verdanis {

// One term of the glossary. The views own nothing: they point at string literals, which last as
// long as the program, so entries can be passed by reference or copied freely. Entry numbers
// elsewhere count from 1, so entry n is element n - 1 here, and moving an element changes both its
// row in the list and its number. lines[0] to lines[3] go to four rows, one below the other,
// starting at kDefinitionRow.
struct GlossaryEntry {
  std::string_view label;
  std::array<std::string_view, 4> lines;
};

// Labels are padded with spaces to this width, so the bar, which is just the label written again,
// is equally wide on each row. Every character is one byte: "Cotyl", \x82 and "don" with three
// spaces make 5 + 1 + 6 = 12. That literal is cut in two because a hex escape swallows all hex
// digits after it, and \x82d would be read as one number.
inline constexpr int kGlossaryLabelLength = 12;
// From kDefinitionColumn, 41, a line of this length reaches column 78.
inline constexpr int kGlossaryLineLength = 38;

// The list keeps this order, in which "Plantule" comes before "Pilifere".
inline constexpr std::array<GlossaryEntry, 15> glossary_entries = {{
    {"Coiffe      ",
     {"COIFFE :                              ", "          Capuchon prot\x82geant la      ",
      "          pointe de la racine des     ", "          v\x82g\x82taux.                   "}},
    {"Collet      ",
     {"COLLET :                              ", "          Endroit o\x97 la racine joint  ",
      "          la tige.                    ", "                                      "}},
    {"Cotyl\x82"
     "don   ",
     {"COTYLEDON:Partie charnue contenant des", "          r\x82serves farineuse/huileuses",
      "          qui  sont  utilis\x82"
      "es  par le",
      "          germe pour se d\x82velopper.   "}},
    {"Epig\x82"
     "e      ",
     {"EPIGEE :  Se dit d'une germination  ou",
      "          le  cotyl\x82"
      "don est port\x82, par",
      "          la tigelle, au dessus du sol", "          lors de la croissance.      "}},
    {"Gemmule     ",
     {"GEMMULE: Petit bourgeon d'une plantule", "          dont  la  croissance pendant",
      "          la  germination  fournira la", "          tige et les feuilles.       "}},
    {"Germe       ",
     {"GERME:                                ", "          Stade simple et primitif    ",
      "          d'ou d\x82rive tout \x88tre vivant", "                                      "}},
    {"Germination ",
     {"GERMINATION:                          ", "          D\x82veloppement de la plantule",
      "          ou  du germe contenu dans la", "          graine d'une plante.        "}},
    {"Graine      ",
     {"GRAINE:                               ", "          Organe enferm\x82 dans un fruit",
      "          et  qui  en  germant donnera", "          une  nouvelle plante.       "}},
    {"Hypog\x82"
     "e     ",
     {"HYPOGEE:                              ", "          Se dit d'une germination  ou",
      "          le cotyl\x82"
      "don  reste  enterr\x82",
      "          pendant la croissance.      "}},
    {"Nodosit\x82    ",
     {"NODOSITE: Radicelle courte et renfl\x82"
      "e,",
      "          hypertrophi\x82"
      "e   par  la pr\x82-",
      "          sence d'un microbe  fixateur", "          de l'azote :   le rhizobium."}},
    {"Plantule    ",
     {"PLANTULE: Nom donn\x82"
      "e \x85 la jeune plante",
      "          contenue   dans  une  graine", "          lorsqu'elle  commence  \x85  se",
      "          d\x82velopper.                 "}},
    {"Pilif\x8are    ",
     {"PILIFERE:                             ", "          Qui porte des poils.        ",
      "          Ex: Zone pilif\x8are des       ", "              racines.                "}},
    {"Radicelle   ",
     {"RADICELLE:                            ", "          Racine secondaire tr\x8as      ",
      "          petite.                     ", "                                      "}},
    {"Radicule    ",
     {"RADICULE:                             ", "          Partie   de   la  plante qui",
      "          donnera la racine.          ", "                                      "}},
    {"Tigelle     ",
     {"TIGELLE:                              ", "          Partie  de  la  plantule qui",
      "          donnera la tige.            ", "                                      "}},
}};

// Checks each label and line at compile time. size() counts bytes, so an accented letter typed as
// UTF-8 takes two and makes its text one too long. A missing entry is caught as well: the array
// would fill up with an empty one, whose label has length 0 instead of 12.
constexpr bool glossary_texts_have_their_lengths() {
  for (const GlossaryEntry& e : glossary_entries) {
    if (e.label.size() != kGlossaryLabelLength) return false;
    for (const std::string_view line : e.lines) {
      if (line.size() != kGlossaryLineLength) return false;
    }
  }
  return true;
}
// Stops the build in any source file that includes this header when a text has the wrong length.
static_assert(glossary_texts_have_their_lengths());

}  // namespace verdanis

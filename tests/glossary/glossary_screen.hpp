// Reading the glossary back from the screen: the fifteen terms as the pupil reads them, the
// term on the bar and the definition in the box.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/cp437.hpp"
#include "platform/frame.hpp"
#include "support/graphics_text.hpp"

namespace verdanis::testing {

struct Term {
  std::string label;
  std::array<std::string, 4> lines;
};

// The fifteen terms as the pupil reads them, in list order.
inline const std::vector<Term> kTerms = {
    {"Coiffe      ",
     {"COIFFE :                              ", "          Capuchon protégeant la      ",
      "          pointe de la racine des     ", "          végétaux.                   "}},
    {"Collet      ",
     {"COLLET :                              ", "          Endroit où la racine joint  ",
      "          la tige.                    ", "                                      "}},
    {"Cotylédon   ",
     {"COTYLEDON:Partie charnue contenant des", "          réserves farineuse/huileuses",
      "          qui  sont  utilisées  par le", "          germe pour se développer.   "}},
    {"Epigée      ",
     {"EPIGEE :  Se dit d'une germination  ou", "          le  cotylédon est porté, par",
      "          la tigelle, au dessus du sol", "          lors de la croissance.      "}},
    {"Gemmule     ",
     {"GEMMULE: Petit bourgeon d'une plantule", "          dont  la  croissance pendant",
      "          la  germination  fournira la", "          tige et les feuilles.       "}},
    {"Germe       ",
     {"GERME:                                ", "          Stade simple et primitif    ",
      "          d'ou dérive tout être vivant", "                                      "}},
    {"Germination ",
     {"GERMINATION:                          ", "          Développement de la plantule",
      "          ou  du germe contenu dans la", "          graine d'une plante.        "}},
    {"Graine      ",
     {"GRAINE:                               ", "          Organe enfermé dans un fruit",
      "          et  qui  en  germant donnera", "          une  nouvelle plante.       "}},
    {"Hypogée     ",
     {"HYPOGEE:                              ", "          Se dit d'une germination  ou",
      "          le cotylédon  reste  enterré", "          pendant la croissance.      "}},
    {"Nodosité    ",
     {"NODOSITE: Radicelle courte et renflée,", "          hypertrophiée   par  la pré-",
      "          sence d'un microbe  fixateur", "          de l'azote :   le rhizobium."}},
    {"Plantule    ",
     {"PLANTULE: Nom donnée à la jeune plante", "          contenue   dans  une  graine",
      "          lorsqu'elle  commence  à  se", "          développer.                 "}},
    {"Pilifère    ",
     {"PILIFERE:                             ", "          Qui porte des poils.        ",
      "          Ex: Zone pilifère des       ", "              racines.                "}},
    {"Radicelle   ",
     {"RADICELLE:                            ", "          Racine secondaire très      ",
      "          petite.                     ", "                                      "}},
    {"Radicule    ",
     {"RADICULE:                             ", "          Partie   de   la  plante qui",
      "          donnera la racine.          ", "                                      "}},
    {"Tigelle     ",
     {"TIGELLE:                              ", "          Partie  de  la  plantule qui",
      "          donnera la tige.            ", "                                      "}},
};

enum class Video { Normal, Inverted };

// What `length` cells from (row, column) show, as UTF-8.
inline std::string shown_text(const platform::Frame& f, int row, int column, int length,
                              Video video = Video::Normal) {
  return platform::cp437_to_utf8(graphics_text(f, row, column, length, video == Video::Inverted));
}

// The entry whose label stands on the bar (white on black) while the rest of the list is black
// on white; 0 when the list does not look so.
inline int glossary_bar_entry(const platform::Frame& f) {
  int bar = 0;
  for (int n = 1; n <= static_cast<int>(kTerms.size()); ++n) {
    const int row = n + 2;
    if (shown_text(f, row, 68, 12) == kTerms[n - 1].label) {
      if (bar != 0) return 0;
      bar = n;
    } else if (shown_text(f, row, 68, 12, Video::Inverted) != kTerms[n - 1].label) {
      return 0;
    }
  }
  return bar;
}

// The four lines of the definition box, black on white.
inline std::array<std::string, 4> glossary_definition(const platform::Frame& f) {
  std::array<std::string, 4> lines;
  for (int k = 0; k < 4; ++k)
    lines[k] = shown_text(f, 19 + k, 41, 38, Video::Inverted);
  return lines;
}

}  // namespace verdanis::testing

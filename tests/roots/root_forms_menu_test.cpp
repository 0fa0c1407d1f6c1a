// The root-forms menu: its panel and bar, the cards in front, the text box, the definition
// pages and the keys it takes or ignores.
#include <string>
#include <vector>

#include "roots/root_forms_fixture.hpp"

namespace verdanis::testing {
namespace {

// A cleared line of the text box as text_at returns it: 31 cells read as 31 blanks.
const std::string kBlank31(31, ' ');

// What the text box says for items 1 to 5: its heading row, and the card number.
struct BoxText {
  std::string heading;  // (16, 3)
  std::string line19;   // (19, 5)
  std::string number;   // (23, 42)
};
// Indexed by item - 1. The strings are compared cell by cell, so they must keep their padding: 31
// characters for the two lines, 3 for the number. Item 5 has a blank heading and number, which
// makes it fail if a form's text is left behind.
const BoxText kBox[] = {
    {"RACINE FASCICULEE:             ", "Le pivot,dans ce cas, est court", "[1]"},
    {"RACINE PIVOTANTE:              ", "La racine principale (ou pivot)", "[2]"},
    {"RACINE TUBERCULEUSE:           ", "Les racines  sont  charnues  et", "[3]"},
    {"RACINE AERIENNE :              ", "long  de  la  tige et fixent la", "[4]"},
    {kBlank31, "        retour au MENU         ", "   "},
};

// Adds expectations that compare the screen with the images the menu itself saved in the program's
// buffers. They show that the right image stands in the right place and video, not that the art is
// right. Call them inside check(), while the menu is running.
class RootFormsMenuTest : public RootFormsTest {
 protected:
  void expect_box(int item) const {
    const BoxText& box = kBox[item - 1];
    EXPECT_EQ(text_at(16, 3, 31), box.heading) << "item " << item;
    EXPECT_EQ(text_at(19, 5, 31), box.line19) << "item " << item;
    EXPECT_EQ(text_at(23, 42, 3), box.number) << "item " << item;
  }

  // Card `form` lies on top inverted; the rest of the fan is as it was saved.
  void expect_card_in_front(int form) {
    // Valid for forms 1 to 4; item 5 has no card and uses expect_fan_as_saved instead.
    const PixelRect& card = rf::kCards[form - 1].rect;
    const ImageBuffer& saved = buffers().card_buffer[form - 1];
    const ImageBuffer& fan = buffers().overview_buffer;
    int wrong = 0;
    for (int y = rf::kOverview.y1; y <= rf::kOverview.y2; ++y) {
      for (int x = rf::kOverview.x1; x <= rf::kOverview.x2; ++x) {
        // A saved card counts its pixels from its own corner, hence the subtraction, while the fan
        // is read with screen coordinates, which relies on the overview starting at (0, 0). On the
        // card the expected value is the opposite of the saved one: a frame pixel saved as 1 must
        // show as 0.
        const bool on_card = card.contains(x, y);
        const int expected =
            on_card ? 1 - block_pixel(saved, x - card.x1, y - card.y1) : block_pixel(fan, x, y);
        // Mismatches are counted and reported once, so a misplaced card gives a single failure
        // with a number instead of one for each pixel.
        wrong += frame().pixel(x, y) != expected;
      }
    }
    EXPECT_EQ(wrong, 0) << "card " << form;
  }

  // The state for item 5, where no card is inverted.
  void expect_fan_as_saved() {
    int wrong = 0;
    for (int y = rf::kOverview.y1; y <= rf::kOverview.y2; ++y)
      for (int x = rf::kOverview.x1; x <= rf::kOverview.x2; ++x)
        wrong += frame().pixel(x, y) != block_pixel(buffers().overview_buffer, x, y);
    EXPECT_EQ(wrong, 0);
  }
};

TEST_F(RootFormsMenuTest, OpensOnTheFirstFormWithThePanelInvertedAndTheKeyHelp) {
  // Checks and key presses are only planned here, each moving t forward; they run inside run_menu
  // below. The planning must come first, because run_menu sets its end to half a second after the
  // t it finds.
  check([&] {
    EXPECT_EQ(chirps(), 1);
    EXPECT_EQ(bar_item(), 1);
    EXPECT_EQ(text_at(2, 68, 10, Video::Inverted), "  RACINES ");
    EXPECT_EQ(text_at(14, 14, 20), " FORMES DES RACINES ");
    EXPECT_EQ(text_at(23, 54, 25), "Verdanis ...... Vers 1.01");
    EXPECT_EQ(text_at(12, 68, 12), "Utilisez les");
    // The four arrows of code page 437: up, down, left, right.
    EXPECT_EQ(text_at(13, 69, 10), "\x18 \x19 ou \x1b \x1a");
    // Two rows are joined so that one comparison covers the key's name and the second line of its
    // help.
    EXPECT_EQ(text_at(15, 68, 12) + text_at(16, 74, 6), "[F1 ] Retourracine");
    EXPECT_EQ(text_at(18, 68, 12) + text_at(19, 74, 4), "[ESC] RetourMenu");
    // The shadow, left of and under the panel, stays white on black.
    for (int row = 2; row <= 9; ++row)
      EXPECT_EQ(text_at(row, 66, 1), "\xdd") << row;
    // The row of upper half blocks spans columns 66 to 79, meeting the column of left half blocks
    // above it.
    EXPECT_EQ(text_at(10, 66, 14), std::string(14, '\xdf'));
    // The cells above the shadow's top, left of its corner and right of its end are blank, so it
    // spreads no further.
    EXPECT_EQ(text_at(1, 66, 1) + text_at(10, 65, 1) + text_at(10, 80, 1), "   ");
    // The panel's frame, drawn white, comes out black on the inverted panel.
    EXPECT_EQ(frame().pixel(531, 3), 0);
    EXPECT_EQ(frame().pixel(636, 67), 0);
    // Directly left of the frame pixel at x 531 the panel's background is white, so the black
    // frame is a line and not the edge of a black area.
    EXPECT_EQ(frame().pixel(530, 3), 1);
    EXPECT_EQ(frame().pixel(639, 70), 1);
    // The text box's frame is cut by its title.
    EXPECT_EQ(frame().pixel(1, 110), 1);
    EXPECT_EQ(frame().pixel(370, 190), 1);
    expect_box(1);
    // Row 18 is blank for this form, whose text runs on rows 19 and 20; form 4 does write on row
    // 18.
    EXPECT_EQ(text_at(18, 5, 31), kBlank31);
    EXPECT_EQ(text_at(20, 5, 31), "et il en  part un faisceau tr\x8as");
    expect_card_in_front(1);
  });
  // No key was sent, so only the time limit may end the run; LeftMenu here would mean the menu
  // returned by itself.
  EXPECT_EQ(run_menu(), Ended::TimeUp);
  EXPECT_EQ(console.error_count(), 0);
}

// In the fan each card shows wherever no later card covers it; card 4 is whole.
TEST_F(RootFormsMenuTest, TheFanShowsEachCardWhereNoLaterCardLiesOverIt) {
  check([&] {
    const ImageBuffer& fan = buffers().overview_buffer;
    for (int n = 1; n <= rf::kFormCount; ++n) {
      const PixelRect& r = rf::kCards[n - 1].rect;
      int shown = 0, wrong = 0;
      for (int y = r.y1; y <= r.y2; ++y) {
        for (int x = r.x1; x <= r.x2; ++x) {
          bool covered = false;
          for (int later = n + 1; later <= rf::kFormCount; ++later) {
            // Cards are laid down in the order 1 to 4, so only a higher number can hide a pixel.
            // For card 4 this loop does not run and the whole card is compared.
            const PixelRect& o = rf::kCards[later - 1].rect;
            covered |= o.contains(x, y);
          }
          if (covered) continue;
          // Counted so that a card hidden completely cannot pass for want of pixels to compare.
          ++shown;
          wrong += block_pixel(fan, x, y) !=
                   block_pixel(buffers().card_buffer[n - 1], x - r.x1, y - r.y1);
        }
      }
      EXPECT_EQ(wrong, 0) << "card " << n;
      EXPECT_GT(shown, 0) << "card " << n;
      // Its frame, drawn white, and its number.
      EXPECT_EQ(block_pixel(buffers().card_buffer[n - 1], 0, 0), 1) << n;
    }
    EXPECT_EQ(block_pixel(fan, 69, 5), 1) << "card 1's top edge reaches x 69";
    // Looked up at x 71 because x 70 is card 2's own white edge, which could not be told from card
    // 1's line.
    EXPECT_EQ(block_pixel(fan, 71, 5), 0) << "and card 2 hides it from x 70";
  });
  press(Key::Up);  // "  Quitter   ": every card in normal video, numbers readable
  check([&] {
    expect_fan_as_saved();
    // The digits are read in normal video, so a card left inverted would not give its number.
    EXPECT_EQ(text_at(10, 2, 1) + text_at(10, 11, 1) + text_at(10, 21, 1) + text_at(11, 33, 1),
              "1234");
  });
  EXPECT_EQ(run_menu(), Ended::TimeUp);
}

TEST_F(RootFormsMenuTest, TheBarMovesAndWrapsBothWaysAndEveryAcceptedKeyChirpsFirst) {
  struct Step {
    Key key;
    uint8_t code;
    int item;  // where the bar stands afterwards
  };
  // The capitals P and M step forward like Down and Right, K and H step back like Left and Up;
  // these letters are the scan codes of the arrow keys. Digits 1 to 4 do not select a card: '4' on
  // item 5 stays on 5. Both wraps occur, from 1 to 5 and from 5 to 1.
  const std::vector<Step> steps = {
      {Key::Up, 0, 5},          {Key::Down, 0, 1},        {Key::Left, 0, 5},
      {Key::Right, 0, 1},       {Key::Down, 0, 2},        {Key::Right, 0, 3},
      {Key::Character, '1', 3},  // a digit redraws the item under the bar
      {Key::Character, 'P', 4}, {Key::Character, 'M', 5}, {Key::Character, '4', 5},
      {Key::Character, 'M', 1}, {Key::Character, 'K', 5}, {Key::Character, 'H', 4},
      {Key::Character, '2', 4}, {Key::Up, 0, 3},          {Key::Character, '3', 3},
      {Key::Left, 0, 2},        {Key::Up, 0, 1},
  };
  // The chirp of the menu's opening.
  int expected_chirps = 1;
  for (const Step& step : steps) {
    press(step.key, step.code);
    // The item and the count are copied while planning. When the check runs the loop is long over
    // and expected_chirps already holds its final 19, one for the opening and 18 for the steps.
    check([&, item = step.item, chirps_then = ++expected_chirps] {
      EXPECT_EQ(bar_item(), item);
      EXPECT_EQ(chirps(), chirps_then);
      expect_box(item);
      if (item <= rf::kFormCount) {
        expect_card_in_front(item);
        // Form 4 alone has text on row 18, so the move from item 4 back to 3 would show it if the
        // box were not cleared.
        EXPECT_EQ(text_at(18, 5, 31), item == 4 ? "Ces racines  se  d\x82veloppent le" : kBlank31)
            << "no trace of the texts of the item before";
      } else {
        expect_fan_as_saved();
        EXPECT_EQ(text_at(18, 5, 31), "    Pressez  [ENTREE]  pour    ");
        // The forms' longer texts use these rows, so they must be wiped when the bar reaches item
        // 5.
        for (int row = 20; row <= 22; ++row)
          EXPECT_EQ(text_at(row, 5, 31), kBlank31) << row;
      }
    });
  }
  EXPECT_EQ(run_menu(), Ended::TimeUp);
  EXPECT_EQ(chirps(), expected_chirps);
}

TEST_F(RootFormsMenuTest, OtherKeysAreIgnoredWithoutASound) {
  struct Ignored {
    Key key;
    uint8_t code;
  };
  // Small p, h, m and k are ignored although their capitals move the bar, and '0' and '5' lie just
  // outside the accepted digits.
  const std::vector<Ignored> keys = {
      {Key::Character, 'p'}, {Key::Character, 'h'}, {Key::Character, 'm'}, {Key::Character, 'k'},
      {Key::Character, '0'}, {Key::Character, '5'}, {Key::Character, ' '}, {Key::Character, 'q'},
      {Key::Character, 'S'}, {Key::Tab, 0},         {Key::Backspace, 0},   {Key::F2, 0},
      {Key::F5, 0},          {Key::F9, 0},          {Key::Shift, 0},
  };
  press(Key::Down);  // on form 2, where the fan is cut by an inverted card
  Pixels before{};
  check([&] { before = pixels(); });
  for (const Ignored& k : keys) {
    press(k.key, k.code);
    check([&, code = k.code] {
      // One chirp for the opening and one for the Down above; an ignored key adds none.
      EXPECT_EQ(chirps(), 2) << int{code};
      EXPECT_TRUE(pixels() == before) << int{code};
    });
  }
  // The menu still answers.
  press(Key::Down);
  // Moving from 2 to 3 shows that the ignored keys were taken from the queue and the menu still
  // reads.
  check([&] { EXPECT_EQ(bar_item(), 3); });
  EXPECT_EQ(run_menu(), Ended::TimeUp);
}

TEST_F(RootFormsMenuTest, EachDefinitionPageCoversTheBoxAndGivesBackTheScreenExactly) {
  struct Page {
    int form;
    std::string line16;
    std::string line19;
    std::string line22;
    Key closing_key;
    uint8_t code;
  };
  // The closing keys would each do something in the menu: leave it, move the bar, open a page or
  // redraw. That makes it visible if a page closes but passes its key on. An empty line22 stands
  // for a blank row.
  const std::vector<Page> pages = {
      {1, "          Se dit d'une racine o\x97 il est impossible",
       " Exemples  : ", "          La racine du bl\x82.", Key::Escape, 0},
      {2, "          Se dit lorsqu'une seule racine principale",
       " Exemples  : ", "          La racine du haricot.", Key::Down, 0},
      {3, "          Se dit d'une racine comportant des", " Exemple   : ", "", Key::Enter, 0},
      {4, "          Se dit d'une racine apparaissant sur la", " Exemple   : ", "", Key::Character,
       '1'},
  };
  // Split in two because a hex escape takes as many hex digits as follow: joined, the f of
  // "finition" would become part of \x82.
  const std::string heading =
      " D\x82"
      "finition:  ";
  // Opening gives 1 and Enter on form 1 makes 2; each later form adds one for Down and one for
  // Enter, ending at 8.
  int expected_chirps = 1;
  Pixels before{};  // the screen just before the page opens
  for (const Page& page : pages) {
    if (page.form > 1) {
      press(Key::Down);
      ++expected_chirps;
    }
    // Taken anew for each form, after the bar has moved and before Enter, since the screen to be
    // given back differs.
    check([&] { before = pixels(); });
    press(Key::Enter);
    check([&, page, chirps_then = ++expected_chirps] {
      EXPECT_TRUE(page_open()) << page.form;
      EXPECT_EQ(chirps(), chirps_then);
      const auto line = [&](int row, int column, const std::string& text) {
        return text_at(row, column, static_cast<int>(text.size()), Video::Inverted);
      };
      EXPECT_EQ(line(14, 23, heading), heading);
      EXPECT_EQ(line(16, 21, page.line16), page.line16);
      EXPECT_EQ(line(19, 23, page.line19), page.line19);
      const std::string row22 = page.line22.empty() ? std::string(50, ' ') : page.line22;
      EXPECT_EQ(line(22, 21, row22), row22);
    });
    press(page.closing_key, page.code);
    // The count is copied without an increase: closing a page makes no chirp.
    check([&, form = page.form, chirps_then = expected_chirps] {
      EXPECT_TRUE(pixels() == before) << "form " << form;
      EXPECT_EQ(bar_item(), form) << "the closing key does nothing else";
      EXPECT_EQ(chirps(), chirps_then);
    });
  }
  EXPECT_EQ(run_menu(), Ended::TimeUp);
}

TEST_F(RootFormsMenuTest, EnterRightAfterAPageClosedRedrawsTheFormAndOpensItAgain) {
  press(Key::Down);
  press(Key::Down);
  press(Key::Enter);
  press(Key::Character, 'x');
  Pixels closed{};
  check([&] {
    closed = pixels();
    // The opening, two Downs and Enter make 4; the 'x' that closed the page is silent.
    EXPECT_EQ(chirps(), 4);
  });
  press(Key::Enter);
  check([&] {
    EXPECT_EQ(chirps(), 5);
    EXPECT_EQ(text_at(17, 21, 34, Video::Inverted), "          excroissances charnues .");
  });
  press(Key::Character, 'x');
  check([&] {
    // Opening and closing again from the same form must not change the picture, so redrawing the
    // form is not allowed to leave traces.
    EXPECT_TRUE(pixels() == closed);
    EXPECT_EQ(bar_item(), 3);
  });
  EXPECT_EQ(run_menu(), Ended::TimeUp);
}

// Each run of the menu starts afresh: run after run, with the keys that leave it.
TEST_F(RootFormsMenuTest, EscapeAnywhereAndEnterOnQuitterLeaveTheMenuAfterTheChirp) {
  struct Run {
    std::vector<Key> keys;
    int chirps;  // for its keys; each run also chirps once as it opens
  };
  // Quitter is reached once by wrapping upwards and once by four steps down. In the last run Enter
  // chirps, the first ESC closes the page silently and the second chirps and leaves, which makes
  // 2.
  const std::vector<Run> runs = {
      {{Key::Escape}, 1},
      {{Key::Up, Key::Enter}, 2},
      {{Key::Down, Key::Down, Key::Escape}, 3},
      {{Key::Down, Key::Down, Key::Down, Key::Down, Key::Enter}, 5},
      {{Key::Enter, Key::Escape, Key::Escape}, 2},  // the page's closing ESC only closes it
  };
  int key_chirps = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    const int run = static_cast<int>(i);
    check([&, run] {
      EXPECT_EQ(menus_left, run);
      EXPECT_EQ(bar_item(), 1) << "run " << run;
      // By the time a run waits for keys its four cards are marked as cached.
      EXPECT_EQ(program.card_cached, (std::array<int, 4>{1, 1, 1, 1}));
    });
    for (Key key : runs[i].keys)
      press(key);
    key_chirps += runs[i].chirps;
    // After the last run run_menu returns, so a check planned here would never run and TearDown
    // would report it.
    if (i + 1 == runs.size()) break;
    // Besides the key chirps, run + 1 menus have opened and the next one already has too. After
    // run 0 that is 1 + 0 + 2 = 3: opening, ESC, second opening.
    check([&, run, chirps_then = key_chirps + run + 2] {
      EXPECT_EQ(menus_left, run + 1) << "run " << run;
      EXPECT_EQ(chirps(), chirps_then) << "run " << run;
    });
    t += 0.3;  // the next run opens
  }
  EXPECT_EQ(run_menu(static_cast<int>(runs.size())), Ended::LeftMenu);
  EXPECT_EQ(menus_left, static_cast<int>(runs.size()));
  // 13 chirps for keys and 5 for openings, 18 in all.
  EXPECT_EQ(chirps(), key_chirps + static_cast<int>(runs.size()));
}

// A card is drawn once per run: later selections show its saved image, whatever it holds,
// and the next run draws every card again.
TEST_F(RootFormsMenuTest, CardsAreDrawnOncePerRunAndShownFromTheirSavedImage) {
  const int mark_x = 40, mark_y = 40;  // a pixel of card 2, in the card's own coordinates
  const PixelRect& card2 = rf::kCards[1].rect;
  // The image holds one bit per pixel, the leftmost in the highest bit: x 40 is byte 5 of its row,
  // mask 0x80. The 111 is card 2's width and must follow it if the card changes.
  const size_t byte = image_block::kHeaderBytes + mark_y * image_block::row_bytes(111) + mark_x / 8;
  Pixels first_fan{};
  int marked = 0;
  check([&] {
    first_fan = pixels();
    // The value the pixel has after the flip on the next line, so marked ^ 1 is the value as
    // drawn.
    marked = block_pixel(buffers().card_buffer[1], mark_x, mark_y) ^ 1;
    buffers().card_buffer[1].bytes()[byte] ^= static_cast<uint8_t>(0x80 >> (mark_x % 8));
  });
  press(Key::Down);
  press(Key::Down);
  press(Key::Up);  // form 2 again
  check([&] {
    // The card in front is inverted, so the flipped bit shows as 1 - marked. A card drawn again
    // would show marked instead.
    EXPECT_EQ(frame().pixel(card2.x1 + mark_x, card2.y1 + mark_y), 1 - marked)
        << "shown from the saved image";
  });
  press(Key::Escape);
  t += 0.3;
  check([&] {
    EXPECT_EQ(menus_left, 1);
    EXPECT_TRUE(pixels() == first_fan) << "the second run drew its cards afresh";
    // The buffer outlives the run, so the original bit can only be back if the second run saved a
    // fresh drawing over the flipped one.
    EXPECT_EQ(block_pixel(buffers().card_buffer[1], mark_x, mark_y), marked ^ 1);
  });
  EXPECT_EQ(run_menu(2), Ended::TimeUp);
}

TEST_F(RootFormsMenuTest, F1OnADefinitionPageLeavesAtOnce) {
  press(Key::Enter);
  check([&] { EXPECT_TRUE(page_open()); });
  press(Key::F1);
  // Not meant to be reached: if F1 merely closed the page, this ESC would leave the menu and the
  // run would end as LeftMenu instead of F1.
  press(Key::Escape);
  EXPECT_EQ(run_menu(), Ended::F1);
  EXPECT_EQ(menus_left, 0);
  EXPECT_EQ(chirps(), 2);
}

}  // namespace
}  // namespace verdanis::testing

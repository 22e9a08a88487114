/*
 * Looks up a panel's captions by language letter in constant tables compiled into the program.
 * Each table pairs one-letter keys with either a struct of captions or a single word, and one
 * shared search template serves them all. The public functions at the end only choose the table:
 * four hand on a pointer into it, the fifth turns that pointer into an optional value. Nothing is
 * loaded or changed at run time, so the functions need no set-up and can be called in any order.
 */
#include "assets/PanelTexts.h"

#include <utility>

namespace zk::assets {
namespace {

// One row per language, with T being a caption struct or a plain string view. The size is fixed at
// 7: an eighth row does not compile until the number is raised, while a dropped row compiles and
// leaves a blank entry at the end.
template <typename T>
using Table = std::array<std::pair<std::string_view, T>, 7>;

// Gives a pointer to the row's texts inside the table itself, not to a copy. The tables are
// constants at namespace scope, so the pointer stays valid for the whole run and the caller must
// not free it.
template <typename T>
const T* Find(const Table<T>& table, std::string_view letter) {
    // The binding has to be a reference: with a copy, the address returned below would point at a
    // loop variable that is gone once the function returns.
    for (const auto& [key, texts] : table) {
        // The whole string is compared, case included: "E" finds the English row, while "e" and
        // "EN" find none.
        if (key == letter) return &texts;
    }
    // No language stands in for an unknown letter; the caller has to test for null before reading
    // a caption.
    return nullptr;
}

// Spanish "Teclado  " keeps its two trailing blanks, and only the English, Swedish and
// Spanish block-style headings have a blank before their dots.
constexpr Table<OptionsTexts> kOptions{{
    {"E", {"Sound", "On", "Off", "Start level", "Control", "Keyboard", "Mouse", "Blocks with embedded ...", "Pipes",
           "Branches", "Return"}},
    {"W", {"Ljud", "På", "Av", "Start nivå", "Kontroll", "Tangentbord", "Mus", "Blocken innehåller ...", "Rör",
           "Grenar", "Tillbaka"}},
    {"C", {"Hljóð", "Á", "Af", "Byrjunaráfangi", "Stjórn", "Takkaborð", "Mús", "Blokkirnar innihalda...", "Rör",
           "Greinar", "Tilbaka"}},
    {"G", {"Sound", "Ein", "Aus", "Startebene", "Steuerung", "Tastatur", "Maus", "Blöcke mit eingesetzten...", "Rohren",
           "Ästen", "Zurück"}},
    {"F", {"Son", "Activé", "Désactivé", "Niveau de départ", "Contrôle", "Clavier", "Souris", "Blocs contenant...",
           "Tuyaux", "Branches", "Retour"}},
    {"S", {"Sonido", "Activar", "Desactivar", "Nivel inicial", "Control", "Teclado  ", "Ratón", "Bloques con ...",
           "Tubos", "Ramas", "Volver"}},
    {"I", {"Effetti sonori", "Acceso", "Spento", "Livello di partenza", "Controllo", "Tastiera", "Mouse",
           "Blocchi con incastrate...", "Righe", "Ramificazioni", "Ritorna"}},
}};

// Values fill the struct's members by position, and as all of them are string views, two swapped
// captions still compile. The start-level heading is split over the second and third values: row
// "S" gives "Nivel" and "inicial", and its fourth value, "Nivel" again, heads the end level.
constexpr Table<TopTenTexts> kTopTen{{
    {"E", {"Name", "Start", "level", "Level", "Score", "Enter your name!", "Return"}},
    {"W", {"Namn", "Start", "nivå", "Nivå", "Poäng", "Ditt namn, tack!", "Tillbaka"}},
    {"C", {"Nafn", "Byrjunar", "áfangi", "Áfangi", "Stig", "Þitt nafn, takk!", "Tilbaka"}},
    {"G", {"Name", "Start", "ebene", "Ebene", "Punkte", "Deinen Namen bitte!", "Zurück"}},
    {"F", {"Nom", "Niveau", "de départ", "Niveua", "Score", "Ton nom, s'il te plaît!", "Retour"}},
    {"S", {"Nombre", "Nivel", "inicial", "Nivel", "Puntuación", "Tu nombre, por favor!", "Volver"}},
    {"I", {"Nome", "Livello", "di partenza", "Livello", "Punteggio", "Il tuo nome, prego!", "Ritorna"}},
}};

// One caption a line: the lines are broken here, never by the labels. Blank lines are
// written as the game always had them (one blank, three blanks or nothing).
constexpr Table<RulesTexts> kRules{{
    {"E",
     {"Return",
      {"OBJECTIVES AND RULES OF THE GAME", " ", "Throughout the game, blocks containing different",
       "numbers of vertical or horizontal pipes fall from", "the top of the screen. When you line up three or",
       "more pipe sections, a laser blast removes them", "from the screen. If you remove all the pipe",
       "sections from a given block, it disappears and the", "blocks above it fall down to take its place.", " ",
       "COMMANDS", " ", "Control the blocks using the cursor keys or the", "mouse. Press 'P' to pause.", " ", " "}}},
    {"W",
     {"Tillbaka",
      {"SPELREGLER", " ", "Under spelets gång, faller block med olika antal",
       "vertikala och horisontella rör från ovan. När du", "får tre eller fler rörsektioner i rad, förstörs de",
       "av en laser. Om du avlägsnar alla rörsektioner", "från ett givet block, försvinner det och de",
       "ovanliggande blocken faller ner och tar över.", " ", "MANÖVRERING", " ",
       "Kontrollera blocken genom att använda cursor-", "tangenterna eller musen. Tryck 'P' för att pausa.", " ", " ",
       " "}}},
    {"C",
     {"Tilbaka",
      {"LEIKREGLUR", " ", "Blokkir falla niður með mismumandi fjölda röra,",
       "lárétta og lóðrétta. Þegar þú nærð að tengja ", "þrjá eða fleri rörbúta i röð, eyðileggst rörið",
       "með laser. Ef þér tekst að fjarlægja öll rör", "i blokkinni hverfur hún og blokkirnar ofan á", "falla niður.",
       " ", "STJÓRN", " ", "Stjórnið blokkunum með að nota örvartakkarna", "eða músina. Ýtið á 'H' fyrir hlé.", " ",
       " ", " "}}},
    {"G",
     {"Zurúck",
      {"ZIEL UNT SPIELREGELN", " ", "Herabsinkende Blöcke mit eingesetzten Rohren",
       "müssen richtig angeordnet werden. Mindestens", "drei Rohrabschnitte müssen nebeneinander",
       "angeordnet werden, dann werden sie von einem", "Laser entfernt. Wenn alle Rohrabschnitte eines",
       "Blocks vom Laser entfernt worden sind, wird der", "gesamte Block ausgeblendet.", "", "BEFEHLE", "",
       "Du kannst die Richtung der Blöcke mit Hilfe der", "Pfeiltasten auf der Tastatur oder der Maus be-",
       "stimmen. Drücke auf 'P', um das Spiel zu", "unterbrechen."}}},
    {"F",
     {"Retour",
      {"BUT ET RÈGLES DU JEU", "", "Des blocs remplis de tuyaux tombent du",
       "ciel. Le but est d'aligner trois sections de", "tuyaux ou plus. Une fois ces sections alignées,",
       "un laser les supprime. Si tu alignes toutes les", "sections de tuyau d'un bloc, il disparaît.", "",
       "UTILISATION DES COMMANDES", "", "Utilise les touches clavier ou la souris pour",
       "contrôler les blocs. Appuie sur P pour fair", "une pause.", "", "", ""}}},
    {"S",
     {"Volver",
      {"EN QUÉ CONSISTE EL JUEGO", "", "A lo largo del juego,  unos bloques que",
       "contienen cantidades diferentes de tubos", "verticales u horizontales caen de la parte",
       "superior de la pantalla. Cuando consigues", "alinear tres o cuatro trozos de tubo, una",
       "ráfaga láser los elimina de la pantalla. Si", "consigues eliminar todos los tubos de un",
       "bloque determinado, el bloque desaparece.", "", "COMANDOS", "", "Controla los bloques usando las teclas del",
       "cursor o el ratón. Pulsa 'P' para la pausa.", ""}}},
    {"I",
     {"Ritorna",
      {"SCOPO E REGOLE DEL GIOCO", "", "Dei blocchi con delle righe all'interno cadono",
       "dal cielo. Quando allinei tre o più sezioni di", "righe, un fascio laser li fa sparire. Rimuovi",
       "tutte le sezioni di righe da un determinato", "blocco e quest 'ultimo scompare.", "", "USO DEI COMANDI", "",
       "Controlla i blocchi usando le frecce sulla", "tastiera o il mouse. Premi 'P' per una pausa.", "   ", "   ",
       "   ", "   "}}},
}};

// The header is repeated in each row, so a change to it has to be made seven times.
constexpr Table<InfoTexts> kInfo{{
    {"E", {"Zirna Kovel 2.3", "Return"}},
    {"W", {"Zirna Kovel 2.3", "Tillbaka"}},
    {"C", {"Zirna Kovel 2.3", "Tilbaka"}},
    {"G", {"Zirna Kovel 2.3", "Zurúck"}},
    {"F", {"Zirna Kovel 2.3", "Retour"}},
    {"S", {"Zirna Kovel 2.3", "Volver"}},
    {"I", {"Zirna Kovel 2.3", "Ritorna"}},
}};

// Holds the other caption of the button that kInfo names: for "W" that table gives "Tillbaka" and
// this one "Avsluta".
constexpr Table<std::string_view> kExit{{
    {"E", "Exit"},
    {"W", "Avsluta"},
    {"C", "Ljúka"},
    {"G", "Beenden"},
    {"F", "Quitter"},
    {"S", "Salir"},
    {"I", "Esci"},
}};

}  // namespace

const OptionsTexts* OptionsTextsFor(std::string_view letter) { return Find(kOptions, letter); }
const TopTenTexts* TopTenTextsFor(std::string_view letter) { return Find(kTopTen, letter); }
const RulesTexts* RulesTextsFor(std::string_view letter) { return Find(kRules, letter); }
const InfoTexts* InfoTextsFor(std::string_view letter) { return Find(kInfo, letter); }

// Returns the view by value, so the caller handles no pointer into the table; the characters are
// those of a string literal and outlive the call.
std::optional<std::string_view> ExitTextFor(std::string_view letter) {
    // The condition tests the pointer, not the text, so it asks only whether the letter has a row.
    if (const std::string_view* word = Find(kExit, letter)) return *word;
    return std::nullopt;
}

}  // namespace zk::assets

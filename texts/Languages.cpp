/*
 * Holds the wording of the game in seven languages as one constant table and hands it out whole or
 * one row at a time. Both functions give views into that table rather than copies, so nothing has
 * to be loaded or freed and no call must come before another. A row is known by its one-letter
 * code, which has to stay unique. Some entries in a row depend on each other: the pause key is
 * also named in the rules text ('H' in the row coded C, 'P' elsewhere), and the exit word repeats
 * the main window's exit caption without its "&".
 */
#include "texts/Languages.h"

namespace zk::texts {
namespace {

// One row a language. A new language is one more row here and its flag's painter.
// Quirks kept as the game always had them: the Spanish "Teclado  " ends with two blanks;
// only the English, Swedish and Spanish block-style headings have a blank before their
// dots; the rules' blank lines are one blank, three blanks or nothing; German's rules
// and information panels say "Zurúck".
constexpr Language kLanguages[] = {
    {
        .letter = 'E',
        .pauseKey = 'P',
        .main = {{"&Start", "&Options", "&Info", "S&cores", "&Exit", "&Help"},
                 "SCORE", "LEVEL", "HISCORE", 22, false, false},
        .options = {"Sound", "On", "Off", "Start level", "Control", "Keyboard", "Mouse", "Blocks with embedded ...",
                    "Pipes", "Branches", "Return"},
        .topTen = {"Name", "Start", "level", "Level", "Score", "Enter your name!", "Return"},
        .rules = {"Return",
                  {"OBJECTIVES AND RULES OF THE GAME", " ", "Throughout the game, blocks containing different",
                   "numbers of vertical or horizontal pipes fall from",
                   "the top of the screen. When you line up three or", "more pipe sections, a laser blast removes them",
                   "from the screen. If you remove all the pipe", "sections from a given block, it disappears and the",
                   "blocks above it fall down to take its place.", " ", "COMMANDS", " ",
                   "Control the blocks using the cursor keys or the", "mouse. Press 'P' to pause.", " ", " "}},
        .info = {"Zirna Kovel 2.3", "Return"},
        .exitWord = "Exit",
        .flag = "flag-us",
        .place = {15, 21, "Image2", 6, 41, 1},
    },
    {
        .letter = 'W',
        .pauseKey = 'P',
        .main = {{"&Starta", "&Val", "&Info", "&Topplista", "&Avsluta", "&Hjälp"},
                 "POÄNG", "NIVÅ", "REKORD", 22, false, false},
        .options = {"Ljud", "På", "Av", "Start nivå", "Kontroll", "Tangentbord", "Mus", "Blocken innehåller ...", "Rör",
                    "Grenar", "Tillbaka"},
        .topTen = {"Namn", "Start", "nivå", "Nivå", "Poäng", "Ditt namn, tack!", "Tillbaka"},
        .rules = {"Tillbaka",
                  {"SPELREGLER", " ", "Under spelets gång, faller block med olika antal",
                   "vertikala och horisontella rör från ovan. När du",
                   "får tre eller fler rörsektioner i rad, förstörs de",
                   "av en laser. Om du avlägsnar alla rörsektioner", "från ett givet block, försvinner det och de",
                   "ovanliggande blocken faller ner och tar över.", " ", "MANÖVRERING", " ",
                   "Kontrollera blocken genom att använda cursor-", "tangenterna eller musen. Tryck 'P' för att pausa.",
                   " ", " ", " "}},
        .info = {"Zirna Kovel 2.3", "Tillbaka"},
        .exitWord = "Avsluta",
        .flag = "flag-se",
        .place = {204, 17, "Image6", 197, 41, 2},
    },
    {
        .letter = 'C',
        .pauseKey = 'H',
        .main = {{"&Byrja", "&Val", "&Upplýsingar", "&Topplisti", "&Ljúka", "H&jálp"},
                 "STIG", "ÁFANGI", "MET", 22, false, false},
        .options = {"Hljóð", "Á", "Af", "Byrjunaráfangi", "Stjórn", "Takkaborð", "Mús", "Blokkirnar innihalda...",
                    "Rör", "Greinar", "Tilbaka"},
        .topTen = {"Nafn", "Byrjunar", "áfangi", "Áfangi", "Stig", "Þitt nafn, takk!", "Tilbaka"},
        .rules = {"Tilbaka",
                  {"LEIKREGLUR", " ", "Blokkir falla niður með mismumandi fjölda röra,",
                   "lárétta og lóðrétta. Þegar þú nærð að tengja ", "þrjá eða fleri rörbúta i röð, eyðileggst rörið",
                   "með laser. Ef þér tekst að fjarlægja öll rör", "i blokkinni hverfur hún og blokkirnar ofan á",
                   "falla niður.", " ", "STJÓRN", " ", "Stjórnið blokkunum með að nota örvartakkarna",
                   "eða músina. Ýtið á 'H' fyrir hlé.", " ", " ", " "}},
        .info = {"Zirna Kovel 2.3", "Tilbaka"},
        .exitWord = "Ljúka",
        .flag = "flag-is",
        // Iceland's picture holds its flag six rows higher, so it stands six pixels lower.
        .place = {242, 18, "Image7", 235, 47, 6},
    },
    {
        .letter = 'G',
        .pauseKey = 'P',
        .main = {{"&Start", "&Optionen", "&Info", "Spi&elstand", "&Beenden", "&Hilfe"},
                 "PUNKTE", "EBENE", "HISCORE", 22, false, false},
        .options = {"Sound", "Ein", "Aus", "Startebene", "Steuerung", "Tastatur", "Maus", "Blöcke mit eingesetzten...",
                    "Rohren", "Ästen", "Zurück"},
        .topTen = {"Name", "Start", "ebene", "Ebene", "Punkte", "Deinen Namen bitte!", "Zurück"},
        .rules = {"Zurúck",
                  {"ZIEL UNT SPIELREGELN", " ", "Herabsinkende Blöcke mit eingesetzten Rohren",
                   "müssen richtig angeordnet werden. Mindestens", "drei Rohrabschnitte müssen nebeneinander",
                   "angeordnet werden, dann werden sie von einem", "Laser entfernt. Wenn alle Rohrabschnitte eines",
                   "Blocks vom Laser entfernt worden sind, wird der", "gesamte Block ausgeblendet.", "", "BEFEHLE", "",
                   "Du kannst die Richtung der Blöcke mit Hilfe der", "Pfeiltasten auf der Tastatur oder der Maus be-",
                   "stimmen. Drücke auf 'P', um das Spiel zu", "unterbrechen."}},
        .info = {"Zirna Kovel 2.3", "Zurúck"},
        .exitWord = "Beenden",
        .flag = "flag-de",
        .place = {52, 24, "Image1", 45, 41, 0},
    },
    {
        .letter = 'F',
        .pauseKey = 'P',
        .main = {{"&Commencer", "&Options", "&Info", "&Scores", "&Quitter", "&Aide"},
                 "SCORE", "NIVEAU", "MEILLEUR SCORE", 16, false, true},
        .options = {"Son", "Activé", "Désactivé", "Niveau de départ", "Contrôle", "Clavier", "Souris",
                    "Blocs contenant...", "Tuyaux", "Branches", "Retour"},
        .topTen = {"Nom", "Niveau", "de départ", "Niveua", "Score", "Ton nom, s'il te plaît!", "Retour"},
        .rules = {"Retour",
                  {"BUT ET RÈGLES DU JEU", "", "Des blocs remplis de tuyaux tombent du",
                   "ciel. Le but est d'aligner trois sections de", "tuyaux ou plus. Une fois ces sections alignées,",
                   "un laser les supprime. Si tu alignes toutes les", "sections de tuyau d'un bloc, il disparaît.", "",
                   "UTILISATION DES COMMANDES", "", "Utilise les touches clavier ou la souris pour",
                   "contrôler les blocs. Appuie sur P pour fair", "une pause.", "", "", ""}},
        .info = {"Zirna Kovel 2.3", "Retour"},
        .exitWord = "Quitter",
        .flag = "flag-fr",
        .place = {90, 16, "Image3", 82, 41, 3},
    },
    {
        .letter = 'S',
        .pauseKey = 'P',
        .main = {{"&Comenzar", "&Opciones", "&Información", "P&untuaciones", "&Salir", "&Ayuda"},
                 "PUNTUACIÓN", "NIVEL", "PUNTUACIÓN MÁS ALTA", 16, true, true},
        .options = {"Sonido", "Activar", "Desactivar", "Nivel inicial", "Control", "Teclado  ", "Ratón",
                    "Bloques con ...", "Tubos", "Ramas", "Volver"},
        .topTen = {"Nombre", "Nivel", "inicial", "Nivel", "Puntuación", "Tu nombre, por favor!", "Volver"},
        .rules = {"Volver",
                  {"EN QUÉ CONSISTE EL JUEGO", "", "A lo largo del juego,  unos bloques que",
                   "contienen cantidades diferentes de tubos", "verticales u horizontales caen de la parte",
                   "superior de la pantalla. Cuando consigues", "alinear tres o cuatro trozos de tubo, una",
                   "ráfaga láser los elimina de la pantalla. Si", "consigues eliminar todos los tubos de un",
                   "bloque determinado, el bloque desaparece.", "", "COMANDOS", "",
                   "Controla los bloques usando las teclas del", "cursor o el ratón. Pulsa 'P' para la pausa.", ""}},
        .info = {"Zirna Kovel 2.3", "Volver"},
        .exitWord = "Salir",
        .flag = "flag-es",
        .place = {129, 15, "Image4", 122, 41, 5},
    },
    {
        .letter = 'I',
        .pauseKey = 'P',
        // Italian has no help hot key: its help caption marks no letter.
        .main = {{"&Inizia", "&Opzioni", "I&nformazioni", "P&unteggi", "&Esci", "?"},
                 "PUNTEGGIO", "LIVELLO", "PUNTEGGIO RECORD", 16, true, true},
        .options = {"Effetti sonori", "Acceso", "Spento", "Livello di partenza", "Controllo", "Tastiera", "Mouse",
                    "Blocchi con incastrate...", "Righe", "Ramificazioni", "Ritorna"},
        .topTen = {"Nome", "Livello", "di partenza", "Livello", "Punteggio", "Il tuo nome, prego!", "Ritorna"},
        .rules = {"Ritorna",
                  {"SCOPO E REGOLE DEL GIOCO", "", "Dei blocchi con delle righe all'interno cadono",
                   "dal cielo. Quando allinei tre o più sezioni di", "righe, un fascio laser li fa sparire. Rimuovi",
                   "tutte le sezioni di righe da un determinato", "blocco e quest 'ultimo scompare.", "",
                   "USO DEI COMANDI", "", "Controlla i blocchi usando le frecce sulla",
                   "tastiera o il mouse. Premi 'P' per una pausa.", "   ", "   ", "   ", "   "}},
        .info = {"Zirna Kovel 2.3", "Ritorna"},
        .exitWord = "Esci",
        .flag = "flag-it",
        .place = {166, 15, "Image5", 159, 41, 4},
    },
};

}  // namespace

// The span covers the rows in the order they are written, E, W, C, G, F, S, I, and takes its
// length from the array, so an added row is included without a count to update. The table lives as
// long as the program, so callers may keep the span or pointers to its rows. The last number in a
// row's place is not its position here: the first row has 1 and the fourth has 0. Anything that
// links the two must go through the row itself, and moving rows changes the order seen by whoever
// walks the span.
std::span<const Language> Languages() { return kLanguages; }

const Language* FindLanguage(std::string_view letter) {
    // A code is exactly one char. This turns away the empty text, for which letter[0] below would
    // be out of bounds, and longer text such as "EN", which would otherwise be taken for English
    // by its first letter. A letter with an accent, stored as two bytes in UTF-8, is refused here
    // as well.
    if (letter.size() != 1) return nullptr;
    // The loop variable has to be a reference: its address is returned, and the address of a copy
    // would dangle as soon as the function ended. With seven rows a plain walk is enough, and the
    // rows need no sorting by letter.
    for (const Language& language : kLanguages) {
        // The comparison is exact, so "e" does not find the row coded E; a caller with lower-case
        // input has to convert it first. The first match wins, which means that a second row with
        // the same letter would still appear in the span from Languages() but could never be found
        // here.
        if (language.letter == letter[0]) return &language;
    }
    // Reached for a single char that no row uses, such as "X". The result is the same as for text
    // of the wrong length, so a caller cannot tell the two apart, and no default language is put
    // in: choosing one is left to the caller.
    return nullptr;
}

}  // namespace zk::texts

#include "assets/MainTexts.h"

namespace zk::assets {
namespace {

// Order of the menu captions: Start, Options, Info, Scores, Exit, Help.
constexpr std::array<MainTexts, 7> texts{{
    {'E', {"&Start", "&Options", "&Info", "S&cores", "&Exit", "&Help"},
     "SCORE", "LEVEL", "HISCORE", 22, false, false},
    {'W', {"&Starta", "&Val", "&Info", "&Topplista", "&Avsluta", "&Hjälp"},
     "POÄNG", "NIVÅ", "REKORD", 22, false, false},
    {'C', {"&Byrja", "&Val", "&Upplýsingar", "&Topplisti", "&Ljúka", "H&jálp"},
     "STIG", "ÁFANGI", "MET", 22, false, false},
    {'G', {"&Start", "&Optionen", "&Info", "Spi&elstand", "&Beenden", "&Hilfe"},
     "PUNKTE", "EBENE", "HISCORE", 22, false, false},
    {'F', {"&Commencer", "&Options", "&Info", "&Scores", "&Quitter", "&Aide"},
     "SCORE", "NIVEAU", "MEILLEUR SCORE", 16, false, true},
    {'S', {"&Comenzar", "&Opciones", "&Información", "P&untuaciones", "&Salir", "&Ayuda"},
     "PUNTUACIÓN", "NIVEL", "PUNTUACIÓN MÁS ALTA", 16, true, true},
    // Italian has no help hot key: its help caption marks no letter.
    {'I', {"&Inizia", "&Opzioni", "I&nformazioni", "P&unteggi", "&Esci", "?"},
     "PUNTEGGIO", "LIVELLO", "PUNTEGGIO RECORD", 16, true, true},
}};

}  // namespace

const MainTexts* FindMainTexts(std::string_view letter) {
    if (letter.size() != 1) return nullptr;
    for (const MainTexts& t : texts) {
        if (t.letter == letter[0]) return &t;
    }
    return nullptr;
}

}  // namespace zk::assets

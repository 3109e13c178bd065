// polish_phrases: the worked solution's words, which the builders write in
// ASCII for the console, each with its Polish letters (in UTF-8) for a
// renderer that can show them.
#pragma once

#include <cstddef>
#include <cstring>

namespace steps {

struct polish_phrase {
  const char *ascii, *polish;
};

// Every words term that worked_solution, linear_solution and
// inequality_solution write.
inline constexpr polish_phrase polish_phrases[] = {
    {"Rownanie: ", "R\u00f3wnanie: "},
    {"Odpowiedz: ", "Odpowied\u017a: "},
    {"brak rozwiazan", "brak rozwi\u0105za\u0144"},
    {", wiec rownanie ma dwa rozwiazania.",
     ", wi\u0119c r\u00f3wnanie ma dwa rozwi\u0105zania."},
    {", wiec rownanie ma jedno rozwiazanie (pierwiastek podwojny).",
     ", wi\u0119c r\u00f3wnanie ma jedno rozwi\u0105zanie (pierwiastek "
     "podw\u00f3jny)."},
    {", wiec rownanie nie ma rozwiazan rzeczywistych.",
     ", wi\u0119c r\u00f3wnanie nie ma rozwi\u0105za\u0144 rzeczywistych."},
    {"Kwadrat liczby rzeczywistej nie jest ujemny, wiec rownanie nie ma "
     "rozwiazan rzeczywistych.",
     "Kwadrat liczby rzeczywistej nie jest ujemny, wi\u0119c r\u00f3wnanie "
     "nie ma rozwi\u0105za\u0144 rzeczywistych."},
    {"Wzory Viete'a: ", "Wzory Vi\u00e8te'a: "},
    // The subscripts as letters of their own, as the words are one text.
    {"Wzory Viete'a (x1 = x2): ", "Wzory Vi\u00e8te'a (x\u2081 = x\u2082): "},
    {"Wierzcholek paraboli: ", "Wierzcho\u0142ek paraboli: "},
    {"Dla funkcji ", "Dla funkcji "},
    {"Postac kanoniczna: ", "Posta\u0107 kanoniczna: "},
    {"Postac iloczynowa: ", "Posta\u0107 iloczynowa: "},
    {"nie istnieje, bo ", "nie istnieje, bo "},
    {"rownanie nie ma rozwiazan rzeczywistych",
     "r\u00f3wnanie nie ma rozwi\u0105za\u0144 rzeczywistych"},
    {"Zdanie prawdziwe dla kazdego x, wiec rownanie jest tozsamosciowe.",
     "Zdanie prawdziwe dla ka\u017cdego x, wi\u0119c r\u00f3wnanie jest "
     "to\u017csamo\u015bciowe."},
    {"Zdanie falszywe, wiec rownanie jest sprzeczne.",
     "Zdanie fa\u0142szywe, wi\u0119c r\u00f3wnanie jest sprzeczne."},
    {"kazda liczba rzeczywista jest rozwiazaniem",
     "ka\u017cda liczba rzeczywista jest rozwi\u0105zaniem"},
    {"Nierownosc: ", "Nier\u00f3wno\u015b\u0107: "},
    {"Mnozymy przez liczbe ujemna, wiec zmieniamy zwrot nierownosci.",
     "Mno\u017cymy przez liczb\u0119 ujemn\u0105, wi\u0119c zmieniamy "
     "zwrot nier\u00f3wno\u015bci."},
    {"Dzielimy przez liczbe ujemna, wiec zmieniamy zwrot nierownosci.",
     "Dzielimy przez liczb\u0119 ujemn\u0105, wi\u0119c zmieniamy zwrot "
     "nier\u00f3wno\u015bci."},
    {", wiec ramiona paraboli skierowane sa w gore.",
     ", wi\u0119c ramiona paraboli skierowane s\u0105 w g\u00f3r\u0119."},
    {", wiec ramiona paraboli skierowane sa w dol.",
     ", wi\u0119c ramiona paraboli skierowane s\u0105 w d\u00f3\u0142."},
    {"Zdanie prawdziwe dla kazdego x.", "Zdanie prawdziwe dla ka\u017cdego x."},
    {"Zdanie falszywe dla kazdego x.",
     "Zdanie fa\u0142szywe dla ka\u017cdego x."},
};

// The Polish of the ASCII words [text, text + count); null where the
// table has none.
inline const char *polish_of(const char *text, std::size_t count) {
  for (const polish_phrase &phrase : polish_phrases)
    if (std::strlen(phrase.ascii) == count &&
        std::memcmp(phrase.ascii, text, count) == 0)
      return phrase.polish;
  return nullptr;
}

} // namespace steps

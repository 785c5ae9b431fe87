/*
 * Keeps the consent popup's wording for each language as pieces of a sentence, and joins them into
 * rich text. ConsentTextsFor picks a row of the table, and that row's Description puts the pieces
 * together round two links. The links hold placeholders, not addresses, so the caller has to
 * replace them before the text is shown.
 */
#include "ui/consent/consent_texts.h"

#include <fmt/format.h>

#include <algorithm>

namespace Vaskel {
namespace {

// English must stay the first row, since ConsentTextsFor falls back on index 0. The pieces are
// joined as they stand, so the spaces round a link belong to the neighbouring pieces. Ending is
// for languages whose sentence goes on after the second link, as the German one does with "
// gelesen hast".
constexpr ConsentTexts kTexts[] = {
    {"en", "Welcome!", "To continue playing, you need to confirm that you agree to our ", "Terms of Service",
     " and have read our ", "Privacy Policy", "", "Accept"},
    {"fr", "Bienvenue !", "Pour continuer à jouer, confirme que tu acceptes nos ", "Conditions d'utilisation",
     " et que tu as lu notre ", "Politique de confidentialité", "", "Accepter"},
    {"de", "Willkommen!", "Um weiterzuspielen, bestätige bitte, dass du unseren ", "Nutzungsbedingungen",
     " zustimmst und unsere ", "Datenschutzerklärung", " gelesen hast", "Akzeptieren"},
    {"es", "¡Hola!", "Para seguir jugando, confirma que aceptas nuestros ", "Términos de servicio",
     " y que has leído nuestra ", "Política de privacidad", "", "Aceptar"},
    {"it", "Benvenuto!", "Per continuare a giocare, conferma di accettare i nostri ", "Termini di servizio",
     " e di aver letto la nostra ", "Informativa sulla privacy", "", "Accetta"},
    {"nl", "Welkom!", "Om verder te spelen moet je bevestigen dat je akkoord gaat met onze ",
     "Servicevoorwaarden", " en dat je ons ", "Privacybeleid", " hebt gelezen", "Accepteren"},
    {"pt", "Boas-vindas!", "Para continuar jogando, confirme que você aceita nossos ", "Termos de Serviço",
     " e que leu nossa ", "Política de Privacidade", "", "Aceitar"},
    {"pl", "Witaj!", "Aby grać dalej, potwierdź, że akceptujesz nasz ", "Regulamin", " i znasz naszą ",
     "Politykę prywatności", "", "Akceptuję"},
    {"el", "Καλώς ήρθες!", "Για να συνεχίσεις να παίζεις, επιβεβαίωσε ότι αποδέχεσαι τους ", "Όρους Χρήσης",
     " και ότι έχεις διαβάσει την ", "Πολιτική Απορρήτου", " μας", "Αποδοχή"},
    {"hu", "Üdvözlünk!", "A játék folytatásához erősítsd meg, hogy elfogadod a ",
     "Felhasználási feltételeket", ", és elolvastad az ", "Adatvédelmi szabályzatot", "", "Elfogadom"},
    {"bg", "Добре дошли!", "За да продължите да играете, потвърдете, че приемате нашите ",
     "Условия за ползване", " и сте прочели нашата ", "Политика за поверителност", "", "Приемам"},
    {"ro", "Bun venit!", "Pentru a continua să joci, confirmă că accepți ", "Termenii de utilizare",
     " și că ai citit ", "Politica de confidențialitate", "", "Accept"},
    {"cs", "Vítejte!", "Chcete-li hrát dál, potvrďte, že přijímáte naše ", "Podmínky služby",
     " a že jste si přečetli naše ", "Zásady ochrany osobních údajů", "", "Přijmout"},
    {"sh", "Dobro došli!", "Za nastavak igre potvrdite da prihvaćate naše ", "Uvjete korištenja",
     " i da ste pročitali naša ", "Pravila privatnosti", "", "Prihvaćam"},
};

std::string Link(std::string_view target, std::string_view text) {
  return fmt::format("<link={}><color=#1A88FF>{}</color></link>", target, text);
}

}  // namespace

std::string ConsentTexts::Description() const {
  // The placeholders go in as arguments, which fmt doesn't parse, so their braces come out
  // unchanged: the first link's target reads {1}.
  return fmt::format("{}{}{}{}{}", Opening, Link("{1}", Terms), Middle, Link("{2}", Privacy), Ending);
}

const ConsentTexts& ConsentTextsFor(std::string_view languageCode) {
  // These three share the row "sh". Otherwise the match is exact: "de" finds German, while "de-AT"
  // finds nothing and gets English.
  const bool isSerboCroatian = languageCode == "sr" || languageCode == "hr" || languageCode == "bs";
  const auto* found =
      std::ranges::find(kTexts, isSerboCroatian ? "sh" : languageCode, &ConsentTexts::Language);
  return found == std::end(kTexts) ? kTexts[0] : *found;
}

}  // namespace Vaskel

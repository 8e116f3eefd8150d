// Contract, offer sheet and compensation news.
#include "core/news/ContractNews.h"

#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/text/NewsSupport.h"

using namespace NewsSupport;

namespace ContractNewsLocal
{
// The club that holds the player's rights in the league of the offering club.
const CTeam* RightsClub(const CPlayer* player, const CTeam* offeringClub)
{
    // With either one missing there is no club to name. PostOfferSheetNotMatchedNews and
    // PostOfferSheetMatchedNews reach this with a null offering club when they are given no
    // contract.
    if (!player || !offeringClub)
        return nullptr;
    // Rights are looked up by league id, so the result depends on the league of the offering club
    // and not on the team the player is on. A league without an entry sends -1 to the team lookup.
    return DATABASE::GetTeam(player->m_vLeagueRights.value(offeringClub->GetLeagueId(), -1));
}

// A personal message of text categories about (player, club, league, contract).
void PostContractTexts(const CTeam* recipientClub, const CPlayer* player, const CTeam* club,
                       const CLeague* league, const CContract* contract, int subject, int body,
                       int32_t answer = CMessage::AnswerNone)
{
    using namespace TextKind;
    // Subject and body take the same four objects, each followed by the TextKind that tells Text
    // what it is, so an object and its kind must stay together. The recipient club is separate
    // from the club the texts name: PostContractTalksNews passes two different ones.
    FileToManager(recipientClub, CMessage::CategoryContracts, CMessage::RefPlayer, IdOf(player),
                  Text(subject, player, Person, club, Team, league, League, contract, Contract),
                  Text(body, player, Person, club, Team, league, League, contract, Contract), answer);
}

// League news of the contract market: the player, then the clubs and the
// league the texts name.
struct ContractItem
{
    const CPlayer* player = nullptr;
    const CTeam* club = nullptr;
    // Set by the two offer sheet items alone. When it is null, PostContractItem uses the shorter
    // argument list and the texts receive no second club.
    const CTeam* otherClub = nullptr; // named after the club; not added
    const CLeague* league = nullptr;
    const CContract* contract = nullptr;
    // Text category numbers for the headline and the message. Zero is only the starting value;
    // every caller below sets both.
    int subject = 0;
    int body = 0;
    bool closingBreak = true;              // the contract market's items end with a paragraph
    int32_t refKind = CMessage::RefLeague; // the league news point nowhere in particular
};

// Turns one item into a filed league message: level and reference, then the linked player, club
// and league, then the two texts and the closing break. Callers fill the item with designated
// initializers, which must follow the order in which the members are declared, so reordering
// ContractItem breaks them. Members they leave out keep the defaults above.
void PostContractItem(const ContractItem& item)
{
    auto message = NewMessage(CMessage::KindNews, CMessage::CategoryContracts);
    message->m_byLevel = 2;
    message->m_iRefKind = item.refKind;
    message->AddPlayer(IdOf(item.player));
    message->AddTeam(IdOf(item.club));
    message->AddLeague(IdOf(item.league));
    using namespace TextKind;
    // Texts about a renewal or a refusal name no contract: the slot stays empty.
    const int contract = item.contract ? Contract : None;
    // The two clubs are told apart only by position, since both have the kind Team: club comes
    // first and otherClub second. The matched and not matched offer sheet items rely on that
    // order.
    if (item.otherClub)
    {
        message->SetSubject(Text(item.subject, item.player, Person, item.club, Team, item.otherClub, Team,
                                 item.league, League, item.contract, contract));
        message->SetBody(Text(item.body, item.player, Person, item.club, Team, item.otherClub, Team,
                              item.league, League, item.contract, contract));
    }
    else
    {
        message->SetSubject(Text(item.subject, item.player, Person, item.club, Team, item.league, League,
                                 item.contract, contract));
        message->SetBody(Text(item.body, item.player, Person, item.club, Team, item.league, League,
                              item.contract, contract));
    }
    if (item.closingBreak)
        message->AppendBody(kParagraph);
    // The message is moved away here, so whatever belongs in it has to be set before this line.
    File(std::move(message), false);
}

// The terms of an offer sheet, year by year.
QString OfferSheetTerms(const CContract& contract, const CLeague* league)
{
    // The remaining years drive both the heading and the number of rows. With none left, the
    // heading stands alone.
    const int years = contract.GetRemainingYears();
    QString text = NewsText::tr("The terms of the %1-year %2 contract are:<br><br>")
                       .arg(QString::number(years), MoneyTotal(contract.GetTotalSalary()));
    // Without a league the rows keep their form with an empty abbreviation. The name is escaped
    // because the rows become part of an HTML body.
    const QString abbreviation = league ? league->GetAbbreviation().toHtmlEscaped() : QString();
    const int year = CPerson::CurrentYear();
    for (int i = 0; i < years; ++i)
    {
        // Index 0 is the current year: with 2030 as the current year and three years remaining,
        // the rows read 2030, 2031 and 2032. The second argument selects the league salary (0) or
        // the minor salary (1).
        const int salary = contract.GetYearSalary(i, 0);
        const int minor = contract.GetYearSalary(i, 1);
        // Decided for each year on its own, so one contract can mix rows with and without a minor
        // salary.
        if (minor < 1)
            text += NewsText::tr("%1: %2 Salary: %3<br>")
                        .arg(QString::number(year + i), abbreviation, Money(salary));
        else
            text += NewsText::tr("%1: %2 Salary: %3, Minor Salary: %4 <br>")
                        .arg(QString::number(year + i), abbreviation, Money(salary), Money(minor));
    }
    return text;
}

// The note of a player's move away from the club he leaves.
void PostPlayerLeftNews(const CPlayer* player, const CTeam* signingClub, const CTeam* formerClub,
                        const char* body)
{
    const QString clubName = ClubDisplayName(signingClub);
    const QString position = player ? player->GetPositionName().toHtmlEscaped() : QString();
    // The body arrives as an untranslated literal and is translated here. It must use %1 for the
    // position, %2 for the player and %3 for the signing club. Passing all three to one arg() call
    // fills them in a single pass, so a percent sign inside a name is not mistaken for a
    // placeholder.
    FileToManager(formerClub, CMessage::CategoryTransactions, CMessage::RefTeam, IdOf(signingClub),
                  NewsText::tr("%1 signed by %2").arg(PersonName(player), clubName),
                  NewsText::tr(body).arg(position, PersonName(player), clubName));
}
} // namespace ContractNewsLocal

using namespace ContractNewsLocal;

// The club is both the recipient and the team named in the texts. No answer code is passed, so the
// message carries AnswerNone.
void PostContractDecisionNews(const CPlayer* player, const CTeam* club, const CLeague* league,
                              const CContract* contract)
{
    PostContractTexts(club, player, club, league, contract, 22, 21);
}

// Goes to the club behind the offer, found through the team id in the offer, while the texts are
// filled with the club and contract passed in. Mixing up contract and offer would change who gets
// the message.
void PostContractTalksNews(const CPlayer* player, const CTeam* club, const CLeague* league,
                           const CContract* contract, const CContract* offer)
{
    // Without an offer there is no recipient, and a null club is passed on.
    const CTeam* offerClub = offer ? DATABASE::GetTeam(offer->m_iContractTeamId) : nullptr;
    PostContractTexts(offerClub, player, club, league, contract, 16, 15, CMessage::AnswerContractTalks);
}

void PostContractSignedNews(const CPlayer* player, const CTeam* club, const CLeague* league,
                            const CContract* contract)
{
    PostContractTexts(club, player, club, league, contract, 12, 11);
}

// The club is the one being told, and signingClub is the one the player chose. The wording is a
// translated literal instead of a text category, so its placeholders are filled right here.
void PostSignedWithNews(const CPlayer* player, const CTeam* club, const CTeam* signingClub)
{
    FileToManager(club, CMessage::CategoryContracts, CMessage::RefTeam, IdOf(club),
                  NewsText::tr("%1 signs with %2").arg(PersonName(player), ClubName(signingClub)),
                  NewsText::tr("You have just been informed by %1 that he has signed a contract with the %2.")
                      .arg(PersonLink(player), ClubName(signingClub)));
}

// Addressed to the club that holds the player's rights, with AnswerOfferSheet as the answer code.
// That club is found through the offering club's league; the league parameter only supplies the
// abbreviation in the rows of terms.
void PostOfferSheetDecisionNews(const CPlayer* player, const CTeam* offeringClub, const CLeague* league,
                                const CContract* contract)
{
    QString body =
        NewsText::tr("I have decided to accept an offer sheet from the %1!<br>").arg(ClubLink(offeringClub));
    // A missing contract drops the terms but not the message.
    if (contract)
        body += OfferSheetTerms(*contract, league);
    // The body speaks in the first person, so the player's link closes it like a signature.
    body += kParagraph + PersonShortLink(player);
    const QString position = player ? player->GetPositionShort() : QString();
    FileToManager(RightsClub(player, offeringClub), CMessage::CategoryContracts, CMessage::RefPlayer,
                  IdOf(player), NewsText::tr("%1 %2: Offer Sheets Update").arg(position, PersonName(player)),
                  body, CMessage::AnswerOfferSheet, true);
}

// Written to one given manager by his person id, which is why the message is put together here and
// not by FileToManager, which starts from a club.
void PostOfferSheetCompensationNews(const CPersonnel* manager, const CPlayer* player, const CTeam* formerClub)
{
    if (!manager)
        return;
    // The manager's club is the paying side: it supplies the league link, and the compensation
    // text is requested for it.
    const CTeam* managerClub = DATABASE::GetTeam(manager->GetTeamId());
    auto message = NewMessage(CMessage::KindPersonal, 0);
    message->AddLeague(IdOf(ClubLeague(managerClub)));
    message->m_iRefKind = CMessage::RefPlayer;
    message->m_iRefId = IdOf(player);
    message->m_iRecipientId = manager->m_iId;
    message->m_iAnswerCode = CMessage::AnswerCompensation;
    const QString compensation =
        player ? player->GetOfferSheetCompensationText(managerClub).toHtmlEscaped() : QString();
    message->SetSubject(NewsText::tr("Offer Sheet Compensation for %1").arg(PersonShortName(player)));
    message->SetBody(
        NewsText::tr("You have to pay a compensation for %1 to his former team, the %2 of: <br>%3")
            .arg(PersonLink(player), ClubLink(formerClub), compensation));
    File(std::move(message), true);
}

// Tells the paying club and refers to the former one; PostSigningCompensationNews does the
// reverse. Both escape the compensation themselves, so callers must hand over plain text: a "<br>"
// in it would appear as written.
void PostCompensationPaidNews(const CPlayer* player, const CTeam* signingClub, const CTeam* formerClub,
                              const QString& compensation)
{
    FileToManager(
        signingClub, CMessage::CategoryTransactions, CMessage::RefTeam, IdOf(formerClub),
        NewsText::tr("Compensation For Signing of %1").arg(PersonShortName(player)),
        NewsText::tr(
            "You have just been informed by the Office of the Commissioner that the signing of %1 results "
            "in a compensation for his former team, the %2. They received the following compensation "
            "from your team: <br>%3")
            .arg(PersonLink(player), ClubLink(formerClub), compensation.toHtmlEscaped()));
}

// The receiving side of PostCompensationPaidNews: the former club is told, and the reference leads
// to the signing club.
void PostSigningCompensationNews(const CPlayer* player, const CTeam* signingClub, const CTeam* formerClub,
                                 const QString& compensation)
{
    FileToManager(
        formerClub, CMessage::CategoryTransactions, CMessage::RefTeam, IdOf(signingClub),
        NewsText::tr("Compensation For Signing of %1 Received!").arg(PersonShortName(player)),
        NewsText::tr(
            "You have just been informed by the Office of the Commissioner that your player %1 has "
            "signed with the %2.<br><br>You are eligible to get a compensation, which in this case is: "
            "<br>%3")
            .arg(PersonLink(player), ClubLink(signingClub), compensation.toHtmlEscaped()));
}

// QT_TRANSLATE_NOOP only marks the sentence for the translation files and leaves it unchanged;
// PostPlayerLeftNews looks up the translation. The text must therefore remain a literal inside the
// macro.
void PostTerminationClauseNews(const CPlayer* player, const CTeam* signingClub, const CTeam* formerClub)
{
    PostPlayerLeftNews(player, signingClub, formerClub,
                       QT_TRANSLATE_NOOP("News",
                                         "You have just been informed that %1 %2 has used his termination "
                                         "clause and signed a contract with %3."));
}

void PostProContractNews(const CPlayer* player, const CTeam* signingClub, const CTeam* formerClub)
{
    PostPlayerLeftNews(
        player, signingClub, formerClub,
        QT_TRANSLATE_NOOP("News",
                          "You have just been informed that %1 %2 has signed a pro-contract with %3."));
}

void PostSigningNews(const CPlayer* player, const CTeam* club, const CLeague* league,
                     const CContract* contract)
{
    // A missing contract counts as a first signing and takes texts 5 and 4, not 7 and 6.
    const bool reSigning = contract && contract->IsReSigning();
    PostContractItem({.player = player,
                      .club = club,
                      .league = league,
                      .contract = contract,
                      .subject = reSigning ? 7 : 5,
                      .body = reSigning ? 6 : 4});
}

// The offering club is the main club here, and its league is the one linked. A null contract
// leaves both clubs null, so the item falls back to the form with one club.
void PostOfferSheetNotMatchedNews(const CPlayer* player, const CContract* contract)
{
    const CTeam* offeringClub = contract ? DATABASE::GetTeam(contract->m_iContractTeamId) : nullptr;
    PostContractItem({.player = player,
                      .club = offeringClub,
                      .otherClub = RightsClub(player, offeringClub),
                      .league = ClubLeague(offeringClub),
                      .contract = contract,
                      .subject = 54,
                      .body = 53});
}

// The roles are swapped against PostOfferSheetNotMatchedNews: the rights club, which keeps the
// player, comes first and supplies the league, and the offering club comes second.
void PostOfferSheetMatchedNews(const CPlayer* player, const CContract* contract)
{
    const CTeam* offeringClub = contract ? DATABASE::GetTeam(contract->m_iContractTeamId) : nullptr;
    const CTeam* rightsClub = RightsClub(player, offeringClub);
    PostContractItem({.player = player,
                      .club = rightsClub,
                      .otherClub = offeringClub,
                      .league = ClubLeague(rightsClub),
                      .contract = contract,
                      .subject = 56,
                      .body = 55});
}

// Leaves closingBreak and refKind at their defaults, so it ends with a paragraph and refers to the
// league, as signings do.
void PostExtensionNews(const CPlayer* player, const CTeam* club, const CLeague* league,
                       const CContract* contract)
{
    PostContractItem(
        {.player = player, .club = club, .league = league, .contract = contract, .subject = 50, .body = 49});
}

// Renewals and refusals name no contract and point at the club's news.
void PostOfferRenewedNews(const CTeam* club, const CPlayer* player)
{
    // The league is derived from the club because the caller passes none. Subject and body numbers
    // are not in a fixed order across the items: here the body has the higher one.
    PostContractItem({.player = player,
                      .club = club,
                      .league = ClubLeague(club),
                      .subject = 246,
                      .body = 247,
                      .closingBreak = false,
                      .refKind = CMessage::RefTeam});
}

// Built like PostOfferRenewedNews, with only the pair of texts changed.
void PostNotReSignedNews(const CTeam* club, const CPlayer* player)
{
    PostContractItem({.player = player,
                      .club = club,
                      .league = ClubLeague(club),
                      .subject = 228,
                      .body = 229,
                      .closingBreak = false,
                      .refKind = CMessage::RefTeam});
}

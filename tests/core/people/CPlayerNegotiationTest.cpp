/*
 * Plays single rounds of contract talks between one player and a club, and checks what each round
 * leaves behind in the contract. A test builds an offer with Offer, reaches it through At by the
 * index it got back, and presets the last grade, amount and rounds so that one call meets the
 * wanted case. AskForResponse answers the round, while GetNegotiationAnswerText puts the state
 * into words and also writes to it, so the order of calls matters. Random draws are scripted
 * beforehand, which makes the decision days predictable.
 */
#include "NegotiationTestSupport.h"
#include "core/database/ActingManager.h"
#include "core/transactions/ContractNegotiation.h"

#include <QFile>

// A 25-year-old values an offer at its average salary x 1.025 (a Normal
// Player's role, no role asked): 1,000,000 a year is worth 1,025,000 to him.
// Asking 1,040,000 against it is a grade of 5, asking 1,000,000 a grade of 0.
using CPlayerNegotiation = NegotiationTest;

TEST_F(CPlayerNegotiation, NoOfferIsNoAnswer)
{
    EXPECT_FALSE(ContractNegotiation::AskForResponse(*m_pPlayer, nullptr));
}

TEST_F(CPlayerNegotiation, FreeAgentReadyToSignDrawsHisDecisionDays)
{
    // His value of 1,025,000 covers the 1,000,000 he asks, so he is ready at once and the one draw
    // goes to his decision days. Draws of 0.5 and 1.0 give three and five days here, and a draw of
    // 0.0 gives two in the test of another club's player.
    const int i = Offer(m_pBears, 1000000, 2, 1000000);
    g_Random.ScriptReals({0.5});
    EXPECT_TRUE(ContractNegotiation::AskForResponse(*m_pPlayer, &At(i)));
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    EXPECT_EQ(At(i).m_iDecisionDays, 3);
    EXPECT_EQ(At(i).m_iLastAnswer, 0);
    EXPECT_FALSE(At(i).m_bAskedForResponse) << "the round is answered";
    EXPECT_FALSE(At(i).m_bAgreed) << "the free market leaves the agreement to the screen";
    EXPECT_EQ(At(i).m_iStatus, CContract::StatusOffer);

    const int j = Offer(m_pWolves, 1000000, 2, 1000000);
    g_Random.ScriptReals({1.0});
    ContractNegotiation::AskForResponse(*m_pPlayer, &At(j));
    EXPECT_EQ(At(j).m_iDecisionDays, 5) << "only the very top draw gives five days";
}

TEST_F(CPlayerNegotiation, AClubThatDoesNotMoveCostsPatienceButNotDemand)
{
    // The fifth argument is the number of rounds he has left. The grade stays at 5 and the money
    // at 1,000,000, so the round brings no progress: 3 rounds less 2 leave 1.
    const int i = Offer(m_pBears, 1000000, 2, 1040000, 3);
    At(i).m_iLastAnswer = 5; // the last round's grade, at the same money
    At(i).m_iOfferAmount = 1000000;
    EXPECT_FALSE(ContractNegotiation::AskForResponse(*m_pPlayer, &At(i)));
    EXPECT_EQ(At(i).m_iAskedSalary, 1040000) << "no draw, no lower demand";
    EXPECT_EQ(At(i).m_iRoundsLeft, 1) << "a grade of 3 or more costs two rounds";
    EXPECT_EQ(At(i).m_iStatus, CContract::StatusOffer);

    // An answered round clears this flag, so a new request has to raise it again. The round then
    // costs two with one left, and the count stops at 0 instead of going negative.
    At(i).m_bAskedForResponse = true;
    EXPECT_FALSE(ContractNegotiation::AskForResponse(*m_pPlayer, &At(i)));
    EXPECT_EQ(At(i).m_iRoundsLeft, 0);
    EXPECT_EQ(At(i).m_iStatus, CContract::StatusClosed) << "out of patience, the talks end";
}

TEST_F(CPlayerNegotiation, MoreMoneyLowersTheDemandAndClosesOnlyAtTheNextRequest)
{
    // The average rises from the remembered 1,000,000 to 1,010,000, which he values at 1,035,250,
    // still short of 1,040,000. The raise earns a lower demand, and although his last round is
    // used up, the talks survive this request.
    const int i = Offer(m_pBears, 1010000, 2, 1040000, 1);
    At(i).m_iLastAnswer = 5;
    At(i).m_iOfferAmount = 1000000;
    g_Random.ScriptReals({0.99});
    ContractNegotiation::AskForResponse(*m_pPlayer, &At(i));
    EXPECT_EQ(g_Random.ScriptedLeft(), 0) << "the demand was lowered";
    EXPECT_LT(At(i).m_iAskedSalary, 1040000);
    EXPECT_EQ(At(i).m_iRoundsLeft, 0);
    EXPECT_EQ(At(i).m_iStatus, CContract::StatusOffer) << "still open after a raise";

    At(i).m_bAskedForResponse = true;
    // Both years are raised so that the average becomes 1,012,000, worth 1,037,300 to him. The
    // demand is set back up to 1,060,000 to keep a clear gap, so even another raise meets a player
    // with no rounds left.
    At(i).SetYearSalary(0, 0, 1012000);
    At(i).SetYearSalary(1, 0, 1012000);
    At(i).m_iAskedSalary = 1060000;
    g_Random.ScriptReals({0.99});
    ContractNegotiation::AskForResponse(*m_pPlayer, &At(i));
    EXPECT_EQ(At(i).m_iStatus, CContract::StatusClosed);
}

TEST_F(CPlayerNegotiation, OwnRestrictedFreeAgentTurnsToOfferSheets)
{
    MakeRavensHuman();
    Contract(m_pClub, 800000, 1);
    m_pPlayer->m_bUnrestrictedFreeAgent = false;
    // One round is left and nothing has improved, the state that closes the talks with a strange
    // club. For the club whose restricted free agent he is, the offer instead stays open, agreed
    // and marked as an offer sheet.
    const int i = Offer(m_pClub, 1000000, 2, 1040000, 1);
    At(i).m_iLastAnswer = 5;
    At(i).m_iOfferAmount = 1000000;
    EXPECT_FALSE(ContractNegotiation::AskForResponse(*m_pPlayer, &At(i)));
    EXPECT_EQ(At(i).m_iStatus, CContract::StatusOffer);
    EXPECT_TRUE(At(i).m_bOfferSheet);
    EXPECT_TRUE(At(i).m_bAgreed);
    EXPECT_EQ(At(i).m_iRoundsLeft, 0);
    EXPECT_TRUE(m_pPlayer->m_bQualifyingOfferMade) << "he waits for offer sheets";
    EXPECT_EQ(ContractNegotiation::GetNegotiationAnswerText(*m_pPlayer, i, ActingManager()),
              QStringLiteral("I'm not interested in further negotiations!\nI will wait for offer sheets."));
}

TEST_F(CPlayerNegotiation, OwnUnrestrictedFreeAgentBreaksOffUnhappy)
{
    Contract(m_pClub, 800000, 1);
    // This flag is what parts this case from the one before: the offer, the demand and the rounds
    // are the same, but without restricted rights there is no sheet to fall back on and the talks
    // close.
    m_pPlayer->m_bUnrestrictedFreeAgent = true;
    const int i = Offer(m_pClub, 1000000, 2, 1040000, 1);
    At(i).m_iLastAnswer = 5;
    At(i).m_iOfferAmount = 1000000;
    ContractNegotiation::AskForResponse(*m_pPlayer, &At(i));
    EXPECT_EQ(At(i).m_iStatus, CContract::StatusClosed);
    EXPECT_FALSE(At(i).m_bOfferSheet);
    EXPECT_EQ(m_pPlayer->m_iContentment, 40);
}

TEST_F(CPlayerNegotiation, AnotherClubsPlayerAgreesOnlyWhereHeMaySign)
{
    Contract(m_pBears, 800000, 2);
    const int i = Offer(m_pClub, 1000000, 2, 1000000);
    // The refusal comes before any state is touched: the request stays raised and the last grade
    // stays at -1. That is why the second call below can go ahead without setting the flag again.
    EXPECT_FALSE(ContractNegotiation::AskForResponse(*m_pPlayer, &At(i))) << "no agreement with the Bears";
    EXPECT_TRUE(At(i).m_bAskedForResponse) << "nothing changes";
    EXPECT_EQ(At(i).m_iLastAnswer, -1);

    // An agreement in the offering club's list that names this player opens the way. Unlike the
    // free agent above, he then marks the offer as agreed himself.
    m_pClub->m_lTransferAgreements = {{m_pPlayer->m_iId, 250000, 5}};
    g_Random.ScriptReals({0.0});
    EXPECT_TRUE(ContractNegotiation::AskForResponse(*m_pPlayer, &At(i)));
    EXPECT_TRUE(At(i).m_bAgreed);
    EXPECT_EQ(At(i).m_iDecisionDays, 2);
}

TEST_F(CPlayerNegotiation, RefusalsCloseTheTalksFromTheText)
{
    // The values -99 and -98 in the demand are no salaries but refusals, each with its own
    // sentence. Asking for the text is also what closes the talks, so the status has to be checked
    // after the call.
    const int i = Offer(m_pBears, 1000000, 2, -99);
    EXPECT_EQ(ContractNegotiation::GetNegotiationAnswerText(*m_pPlayer, i, ActingManager()),
              QStringLiteral("I'm not interested to play for %1!").arg(m_pBears->GetDisplayName()));
    EXPECT_EQ(At(i).m_iStatus, CContract::StatusClosed);
    const int j = Offer(m_pWolves, 1000000, 2, -98);
    EXPECT_EQ(ContractNegotiation::GetNegotiationAnswerText(*m_pPlayer, j, ActingManager()),
              QStringLiteral("I don't want to renew my contract. I will test the market."));
    EXPECT_EQ(At(j).m_iStatus, CContract::StatusClosed);
}

TEST_F(CPlayerNegotiation, AnswerTextsOfAFreeAgent)
{
    // The expected answers start with C and the number of a text category: 18 for the opening
    // round, 20 for a round without progress, 17 for one with progress and 19 where he objects to
    // two-way terms.
    const QString terms = QStringLiteral(" %1 and 2 year(s).").arg(m_Helper.GetMoneyText(1040000));
    const int i = Offer(m_pBears, 1000000, 2, 1040000);
    At(i).m_iAskedRole = CPlayer::RoleCorePlayer;
    At(i).m_bAskNoTrade = true;
    const QString opening = ContractNegotiation::GetNegotiationAnswerText(*m_pPlayer, i, ActingManager());
    EXPECT_TRUE(opening.startsWith(QStringLiteral("C18: "))) << opening.toStdString();
    EXPECT_TRUE(opening.contains(terms + QStringLiteral("\nI want the following team role: ")));
    EXPECT_TRUE(opening.endsWith(QStringLiteral("\nAdditionally I want a No Trade Clause!")));
    EXPECT_EQ(At(i).m_iOfferAmount, 1000000) << "the offered average is remembered";

    // A later round without more money and no better grade.
    At(i).m_iAskedRole = -1;
    At(i).m_bAskNoTrade = false;
    // Equal grades of 5 mean no better offer, and the call above has already stored 1,000,000 as
    // the offered amount, so the money counts as unchanged too.
    At(i).m_iPreviousAnswer = 5;
    At(i).m_iLastAnswer = 5;
    EXPECT_TRUE(ContractNegotiation::GetNegotiationAnswerText(*m_pPlayer, i, ActingManager())
                    .startsWith(QStringLiteral("C20: ")));
    EXPECT_TRUE(
        ContractNegotiation::GetNegotiationAnswerText(*m_pPlayer, i, ActingManager()).endsWith(terms));

    // A better grade: in the regular season terms that fit exactly are taken.
    At(i).m_iLastAnswer = 0;
    At(i).m_iLengthVerdict = 0;
    At(i).m_iSalaryVerdict = 0;
    EXPECT_EQ(ContractNegotiation::GetNegotiationAnswerText(*m_pPlayer, i, ActingManager()),
              QStringLiteral("Thank you for your offer, it certainly fits my needs. I'm ready to sign this "
                             "contract and join the ") +
                  m_pBears->GetFullName());
    At(i).m_iSalaryVerdict = 1;
    EXPECT_TRUE(ContractNegotiation::GetNegotiationAnswerText(*m_pPlayer, i, ActingManager())
                    .startsWith(QStringLiteral("C17: ")));

    // His preferred offer is confirmed with its cap hit.
    At(i).m_bFinalOffer = true;
    EXPECT_EQ(ContractNegotiation::GetNegotiationAnswerText(*m_pPlayer, i, ActingManager()),
              QStringLiteral("I prefer your offer so far!\nOffer: %1 and 2 year(s).")
                  .arg(m_Helper.GetMoneyText(1000000)));
}

TEST_F(CPlayerNegotiation, TwoWayTermsAreRefusedByThoseWhoWantNone)
{
    const int i = Offer(m_pBears, 1000000, 2, 1040000);
    // A salary in the second column of each year, beside the 1,000,000 in the first, makes the
    // contract two-way.
    At(i).SetYearSalary(0, 1, 100000);
    At(i).SetYearSalary(1, 1, 100000);
    ASSERT_TRUE(At(i).IsTwoWay());
    m_pPlayer->SetAcceptsTwoWayTerms(false);
    EXPECT_TRUE(ContractNegotiation::GetNegotiationAnswerText(*m_pPlayer, i, ActingManager())
                    .startsWith(QStringLiteral("C19: ")));
    At(i).m_iPreviousAnswer = 9;
    At(i).m_iLastAnswer = 29;
    // The first text stored the offered average, so it is cleared to make the same offer count as
    // more money. The grade has worsened from 9 to 29, which leaves the money as the source of
    // progress.
    At(i).m_iOfferAmount = 0;
    EXPECT_TRUE(ContractNegotiation::GetNegotiationAnswerText(*m_pPlayer, i, ActingManager())
                    .startsWith(QStringLiteral("C19: ")))
        << "in every round with progress";
}

TEST_F(CPlayerNegotiation, OwnClubsFirstRoundNamesTheStatus)
{
    Contract(m_pClub, 800000, 1);
    MakeRavensHuman();
    m_pPlayer->m_bUnrestrictedFreeAgent = true;
    // He is still under contract with the club, so the opening answer puts his status and his
    // current 800,000 in front of the usual first-round phrase.
    const int i = Offer(m_pClub, 1000000, 2, 1040000);
    const QString text = ContractNegotiation::GetNegotiationAnswerText(*m_pPlayer, i, ActingManager());
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("I will become an unrestricted free agent and I'm currently earning %1.\nC18: ")
            .arg(m_Helper.GetMoneyText(800000))))
        << text.toStdString();
}

TEST_F(CPlayerNegotiation, ShippedNegotiationPhrasesReadAsSentences)
{
    QFile file(QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/text/english.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(m_Engine.ReadTextData(file.readAll(), file.fileName()));
    const int i = Offer(m_pBears, 1000000, 2, 1040000);
    for (int category : {17, 18, 19, 20})
    {
        // Repeating the call with the same arguments samples the variants a category may offer. An
        // opening bracket in the result fails the test, so no bracketed markup may survive into
        // the finished sentence.
        for (int k = 0; k < 8; ++k)
        {
            const QString phrase =
                m_Engine.GetText(category, m_pPlayer, TextKind::Person, m_pBears, TextKind::Team, m_pLeague,
                                 TextKind::League, &At(i), TextKind::Contract);
            EXPECT_FALSE(phrase.isEmpty()) << category;
            EXPECT_FALSE(phrase.contains(QLatin1Char('['))) << phrase.toStdString();
        }
    }
}

// A counter-demand phrase is also the whole answer to an offer that meets the
// player's terms, above "Please submit your offer!": none of them may say the
// offer still falls short (his terms, when they do, follow on the next line).
TEST_F(CPlayerNegotiation, ShippedCounterDemandPhrasesAlsoReadAsAYes)
{
    QFile file(QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/text/english.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(m_Engine.ReadTextData(file.readAll(), file.fileName()));
    const int i = Offer(m_pBears, 1000000, 2, 1040000);
    for (int k = 0; k < 8; ++k)
    {
        const QString phrase = m_Engine.GetText(17, m_pPlayer, TextKind::Person, m_pBears, TextKind::Team,
                                                m_pLeague, TextKind::League, &At(i), TextKind::Contract);
        // These are plain substring searches that ignore case, so a new phrase fails on harmless
        // uses as well: "good enough" is caught by "enough".
        for (const char* shortfall : {"not there", "not quite", "enough", "a little more", "more and"})
            EXPECT_FALSE(phrase.contains(QLatin1String(shortfall), Qt::CaseInsensitive)) << phrase.toStdString();
    }
}

// The waivers page: open waivers listed, records two days old finalised without a priority move,
// the priority list, and the pages without waivers.
#include <gtest/gtest.h>

#include "core/records/RecordFile.h"
#include "core/records/WaiverRec.h"
#include "web/PageDesk.h"
#include "web/WaiversPage.h"

namespace tvk::web {
namespace {

using testing::PageDesk;

// Builds one waiver record with its name stored in 22 characters and its placing time as an OLE
// date. A claiming team of 255 is shown as "NO CLAIMS".
core::WaiverRec Waiver(const char* name, platform::DateTime placed, int original, int holding,
                       int claiming) {
    core::WaiverRec rec;
    rec.Name = core::AsStored(name, 22);
    rec.DatePlaced = platform::ToOleDate(placed);
    rec.OriginalTeam = static_cast<std::uint8_t>(original);
    rec.HoldingTeam = static_cast<std::uint8_t>(holding);
    rec.ClaimingTeam = static_cast<std::uint8_t>(claiming);
    return rec;
}

class WaiversPageTest : public ::testing::Test {
protected:
    // Ten teams with a priority file. The file holds one byte per team and puts team 9, Metro,
    // first.
    WaiversPageTest() {
        const char* names[] = {"Boston",  "Toronto", "Montreal", "Ottawa",   "Buffalo",
                               "Hershey", "Quebec",  "Hartford", "Winnipeg", "Metro"};
        for (int t = 0; t < 10; ++t) desk.SetTeam(t, names[t]);
        // Priority: Metro first, then the others in team order.
        priority = {9, 0, 1, 2, 3, 4, 5, 6, 7, 8};
        // With a record length of 1, record 1 is the first byte, so the ten indices go in as bytes
        // 1 to 10.
        EXPECT_TRUE(core::RecordFile(desk.state.SwapPri, 1).WriteBytes(1, priority));
    }
    void WriteWaivers(const std::vector<core::WaiverRec>& records) {
        // The file is removed and recreated empty before records are written from record 1.
        // Records left from an earlier call therefore never remain after the new ones.
        std::filesystem::remove(desk.state.SwapWvr);
        tvk::testing::WriteFileBytes(desk.state.SwapWvr, "");
        EXPECT_TRUE(core::RecordFile(desk.state.SwapWvr, core::WaiverRec::kLength)
                        .WriteMany<core::WaiverRec>(1, records));
    }
    std::vector<std::string> PriorityLines() const {
        return {"<H3>PRIORITY LIST</H3>", "1  Metro<BR>",    "2  Boston<BR>",  "3  Toronto<BR>",
                "4  Montreal<BR>",        "5  Ottawa<BR>",   "6  Buffalo<BR>", "7  Hershey<BR>",
                "8  Quebec<BR>",          "9  Hartford<BR>", "10 Winnipeg<BR>"};
    }

    PageDesk desk;  // now: Sunday, Dec 13 2026, 20:00
    std::vector<std::uint8_t> priority;
};

TEST_F(WaiversPageTest, OpenWaiversAndTheFinalisedOnes) {
    // At now, 20:00 on Dec 13, Al was placed 47 hours ago and stays open. Bo reaches 48 hours and
    // is finalised. The all-zero third record is skipped. Cy is one hour old.
    WriteWaivers({Waiver("Al Waived", {2026, 12, 11, 21, 0, 0}, 0, 0, 255),  // 47 hours
                  Waiver("Bo Claimed", {2026, 12, 11, 20, 0, 0}, 0, 1, 1),   // 48 hours
                  core::WaiverRec{}, Waiver("Cy Claimed", {2026, 12, 13, 19, 0, 0}, 1, 2, 2)});
    // Bo is held by team 1 and Cy by team 2. Only the finalised holder, team 1, should lose its
    // pending claim.
    desk.state.Teams[1].ClaimPending = core::kTrue16;
    desk.state.Teams[2].ClaimPending = core::kTrue16;

    OutputWaivers(desk.context);

    // Bo and the empty record are missing from the list. Al shows 21:00 as "09:00 PM" and claimant
    // 255 as NO CLAIMS. Cy's "Waived By" is its original team 1 and its "Claimed By" is team 2.
    std::vector<std::string> expected = {
        "<H3>WAIVED PLAYERS</H3>",
        "<PRE>Player                  Date Waived         Waived By      Claimed By ",
        "<BR>",
        "Al Waived               09:00 PM Dec 11     Boston         NO CLAIMS",
        "Cy Claimed              07:00 PM Dec 13     Toronto        Montreal",
        "</PRE>",
    };
    const std::vector<std::string> priorityLines = PriorityLines();
    expected.insert(expected.end(), priorityLines.begin(), priorityLines.end());
    EXPECT_EQ(desk.Body("Waivers.html"), expected);
    EXPECT_EQ(desk.Page("Waivers.html")[3], "<P>(As of Sunday, Dec 13 2026)</P><BR><BR>");

    // The 48-hour record is final: emptied, its holder's claim no longer pending, the priority
    // order unchanged.
    const core::RecordFile file(desk.state.SwapWvr, core::WaiverRec::kLength);
    // Only record 2 is zeroed in place; record 1 keeps its name.
    EXPECT_EQ(file.ReadBytes(2), std::vector<std::uint8_t>(core::WaiverRec::kLength, 0));
    EXPECT_EQ(file.Read<core::WaiverRec>(1).Name, core::AsStored("Al Waived", 22));
    EXPECT_EQ(desk.state.Teams[1].ClaimPending, core::kFalse16);
    EXPECT_EQ(desk.state.Teams[2].ClaimPending, core::kTrue16);
    // Finalising a claim leaves all ten priority bytes unchanged.
    EXPECT_EQ(core::RecordFile(desk.state.SwapPri, 1).ReadBytes(1, 10), priority);
}

// An empty file still gets the table's heading and column lines before the no-waivers heading. A
// missing file gives only the no-waivers heading and is not created.
TEST_F(WaiversPageTest, AnEmptyWaiverFileAndNoWaiverFile) {
    WriteWaivers({});
    OutputWaivers(desk.context);
    std::vector<std::string> expected = {
        "<H3>WAIVED PLAYERS</H3>",
        "<PRE>Player                  Date Waived         Waived By      Claimed By ",
        "<BR>",
        "</PRE>",
        "<H3>NO PLAYERS ON WAIVERS</H3><P>",
    };
    const std::vector<std::string> priorityLines = PriorityLines();
    expected.insert(expected.end(), priorityLines.begin(), priorityLines.end());
    EXPECT_EQ(desk.Body("Waivers.html"), expected);

    std::filesystem::remove(desk.state.SwapWvr);
    OutputWaivers(desk.context);
    const std::vector<std::string> body = desk.Body("Waivers.html");
    ASSERT_FALSE(body.empty());
    EXPECT_EQ(body[0], "<H3>NO PLAYERS ON WAIVERS</H3><P>");
    EXPECT_FALSE(std::filesystem::exists(desk.state.SwapWvr));
}

TEST_F(WaiversPageTest, AShortPriorityFileNamesNoTeamPastItsEnd) {
    // Keeping 8 bytes leaves Hartford and Winnipeg with no entry. Positions 9 and 10 print with no
    // name. Positions are left-aligned in three columns, so "9  " and "10 " both take three.
    std::filesystem::resize_file(desk.state.SwapPri, 8);
    OutputWaivers(desk.context);
    const std::vector<std::string> body = desk.Body("Waivers.html");
    ASSERT_GE(body.size(), 3u);
    EXPECT_EQ(body[body.size() - 3], "8  Quebec<BR>");
    EXPECT_EQ(body[body.size() - 2], "9  <BR>");
    EXPECT_EQ(body[body.size() - 1], "10 <BR>");

    // A missing priority file still yields a page, and the page does not create the file.
    std::filesystem::remove(desk.state.SwapPri);
    OutputWaivers(desk.context);
    EXPECT_FALSE(std::filesystem::exists(desk.state.SwapPri)) << "the page creates no file";
}

}  // namespace
}  // namespace tvk::web

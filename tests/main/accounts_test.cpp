// The login's check of a user, without widgets, on the engine of the run.

#include "accounts/accounts.h"

#include <gtest/gtest.h>

#include "db/password.h"
#include "support/workdir.h"

namespace {

using login::Attempt;

struct AttemptCase {
    const char* name;
    const char* uid;
    const char* typed;
    Attempt::Result result;
    const char* utype;
};
void PrintTo(const AttemptCase& c, std::ostream* os) { *os << c.name; }

class Accounts : public testing::TestWithParam<AttemptCase> {};

TEST_P(Accounts, LetInOnlyAnActiveUserWithTheTypedPassword) {
    support::WorkDir dir;
    dir.addUser("emp", "pw1");
    dir.addUser("boss", "pw2", "Admin");
    dir.addUser("gone", "pw3", "Employee", "Inactive");
    dir.addUser("old", "plain pw", "Employee", "Active", true);
    const Attempt attempt = login::Accounts(dir.settings(), {}).check(GetParam().uid, GetParam().typed);
    EXPECT_EQ(attempt.result, GetParam().result);
    EXPECT_EQ(attempt.utype, GetParam().utype);
}

INSTANTIATE_TEST_SUITE_P(
    Login, Accounts,
    testing::Values(AttemptCase{"NoId", "", "pw1", Attempt::Result::Missing, ""},
                    AttemptCase{"NoPassword", "emp", "", Attempt::Result::Missing, ""},
                    AttemptCase{"Employee", "emp", "pw1", Attempt::Result::In, "Employee"},
                    AttemptCase{"Admin", "boss", "pw2", Attempt::Result::In, "Admin"},
                    AttemptCase{"WrongPassword", "emp", "pw2", Attempt::Result::Refused, ""},
                    AttemptCase{"UnknownId", "nobody", "pw1", Attempt::Result::Refused, ""},
                    AttemptCase{"Inactive", "gone", "pw3", Attempt::Result::Refused, ""},
                    AttemptCase{"OlderPlainEntry", "old", "plain pw", Attempt::Result::In, "Employee"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Login, AnOlderPlainEntryIsStoredHashedOnceItsUserIsIn) {
    support::WorkDir dir;
    dir.addUser("old", "plain pw", "Employee", "Active", true);
    const auto stored = [&] {
        return (*dir.connect().fetchFirst("select pass from " + db::table("user")))[0].display();
    };
    EXPECT_EQ(login::Accounts(dir.settings(), {}).check("old", "wrong").result, Attempt::Result::Refused);
    EXPECT_EQ(stored(), "plain pw");
    EXPECT_EQ(login::Accounts(dir.settings(), {}).check("old", "plain pw").result, Attempt::Result::In);
    EXPECT_TRUE(db::isHashedForm(stored()));
    EXPECT_TRUE(db::checkPassword("plain pw", stored()));
}

}  // namespace

#include "store/client_password.h"

#include <gtest/gtest.h>

#include <cstring>

#include "store/company_rec.h"
#include "store/password_scrambler.h"

namespace ww {
namespace {

TEST(ClientPassword, StoredAsHashNeverReadable) {
    CompanyRec c{};
    EXPECT_FALSE(HasClientPassword(c));
    SetClientPassword(c, "Secret9x");
    EXPECT_TRUE(HasClientPassword(c));
    const std::string image(reinterpret_cast<const char*>(&c), sizeof c);
    EXPECT_EQ(image.find("Secret9x"), std::string::npos);
    EXPECT_EQ(image.find(EncodePassword("Secret9x")), std::string::npos);
    EXPECT_EQ(std::string(c.FilePasswordHash).rfind("$argon2id$", 0), 0u);

    bool upgraded = true;
    EXPECT_TRUE(CheckClientPassword(c, "Secret9x", upgraded));
    EXPECT_FALSE(upgraded);
    EXPECT_FALSE(CheckClientPassword(c, "secret9x", upgraded)) << "letter case counts";
    EXPECT_FALSE(CheckClientPassword(c, "", upgraded));

    SetClientPassword(c, "");
    EXPECT_FALSE(HasClientPassword(c));
    EXPECT_EQ(c.FilePasswordHash[0], '\0');
}

TEST(ClientPassword, ScrambledPasswordOfOlderFilesIsCheckedThenHashed) {
    CompanyRec c{};
    c.FilePassword.SetBytes(EncodePassword("Old12345"));
    bool upgraded = false;
    EXPECT_FALSE(CheckClientPassword(c, "Old1234", upgraded));
    EXPECT_FALSE(upgraded);
    EXPECT_TRUE(CheckClientPassword(c, "Old12345", upgraded));
    EXPECT_TRUE(upgraded);
    EXPECT_NE(c.FilePassword.Bytes(), EncodePassword("Old12345"));
    EXPECT_TRUE(CheckClientPassword(c, "Old12345", upgraded));
    EXPECT_FALSE(upgraded);
}

TEST(ClientPassword, DamagedHashOpensToNobody) {
    CompanyRec c{};
    SetClientPassword(c, "Secret9x");
    std::memset(c.FilePasswordHash, 0, sizeof c.FilePasswordHash);
    bool upgraded = false;
    EXPECT_FALSE(CheckClientPassword(c, "Secret9x", upgraded));
    std::memset(c.FilePasswordHash, 'A', sizeof c.FilePasswordHash);  // no terminating NUL
    EXPECT_FALSE(CheckClientPassword(c, "Secret9x", upgraded));
}

TEST(ClientPassword, NewPasswordChecksInOrder) {
    struct Case {
        const char* password;
        const char* confirmation;
        const char* message;  // nullptr: accepted
    } cases[] = {
        {"", "whatever", nullptr},  // blank removes the password
        {"abc12", "abc12", nullptr},
        {"Abc12", "abc12", "The Password and Confirmation fields don't match"},
        {"ab12", "ab12", "The Password cannot be less than 5 characters"},
        {"ab12", "ab1", "The Password and Confirmation fields don't match"},
    };
    for (const Case& c : cases) {
        const FieldCheck e = CheckNewPassword(c.password, c.confirmation);
        ASSERT_EQ(e.has_value(), c.message != nullptr) << c.password;
        if (e) {
            EXPECT_EQ(e->message, c.message);
        }
    }
}

}  // namespace
}  // namespace ww

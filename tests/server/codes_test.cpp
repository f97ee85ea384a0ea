/*
 * Checks that a verification code works once, for its own number and within its lifetime, with the
 * time passed in as plain seconds so that nothing has to wait.
 */
#include <gtest/gtest.h>

#include <set>

#include "server/refusal.h"
#include "server/secrets.h"

namespace starpath::server {
namespace {

using Codes = VerificationCodes;
constexpr auto kMobile = "13800000001";
constexpr auto kOther = "13800000002";

TEST(VerificationCodes, WorkOnceForTheirOwnNumberUntilTheyExpire) {
  Codes codes;
  std::string code = codes.Issue(kMobile, 0);
  EXPECT_FALSE(codes.Redeem(kOther, code, 0));
  EXPECT_TRUE(codes.Redeem(kMobile, code, Codes::kLifetime - 1));
  EXPECT_FALSE(codes.Redeem(kMobile, code, Codes::kLifetime - 1));

  code = codes.Issue(kMobile, 1000);
  EXPECT_FALSE(codes.Redeem(kMobile, code, 1000 + Codes::kLifetime));
}

TEST(VerificationCodes, CannotBeGuessedByTryingOrByAskingAgain) {
  Codes codes;
  std::set<std::string> seen;
  // Each round uses up the tries of one code, after which even the right code fails. After
  // kMostCodes rounds the number gets no further code until a lifetime has passed since time 0,
  // while another number is still served.
  for (int round = 0; round < Codes::kMostCodes; ++round) {
    const std::string code = codes.Issue(kMobile, 0);
    seen.insert(code);
    for (int guess = 0; guess < Codes::kTries; ++guess) EXPECT_FALSE(codes.Redeem(kMobile, "", 0));
    EXPECT_FALSE(codes.Redeem(kMobile, code, 0));
  }
  EXPECT_GT(seen.size(), 1u);
  EXPECT_THROW(codes.Issue(kMobile, Codes::kLifetime - 1), Refusal);
  EXPECT_NO_THROW(codes.Issue(kOther, Codes::kLifetime - 1));
  EXPECT_NO_THROW(codes.Issue(kMobile, Codes::kLifetime));
}

}  // namespace
}  // namespace starpath::server

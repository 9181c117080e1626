// UserSkillTrainingRequest: "training.php", one of the player's skills trained with skill-training medals; the answer brings the trained skill rows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "server/http/HttpRequest.h"

namespace kingdom {

// Sent once. A failure stores SkillSaveFailed and answers the result action with false.
class UserSkillTrainingRequest : public HttpRequest {
public:
    using ResultCallback = std::function<void(bool)>;

    // "target" = "skill_training", "skill_id", "use_medal", "zandaka" over the common parameters.
    UserSkillTrainingRequest(uint32_t skillId, int32_t useMedal, ResultCallback callback);

    std::string_view File() const override { return "training.php"; }

    // For a skill the player holds: sends the training and reports its usage event. Otherwise the
    // result action gets false at once and nothing is sent (null).
    static std::shared_ptr<UserSkillTrainingRequest> SkillTraining(uint32_t skillId, int32_t useMedal,
                                                                   ResultCallback callback);

    int32_t CountMedal() const { return countMedal; }

protected:
    void success() override;
    void error() override;

private:
    ResultCallback callback;
    int32_t countMedal = 0;
};

} // namespace kingdom

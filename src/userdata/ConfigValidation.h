#pragma once
// What each config asset must hold for the operations that read it: "" when it does, else the reason. The
// getters of UserDataHub refuse an asset that fails, naming the file.
#include <string>

namespace vorn {

struct ColorTypes;
struct UserConfigs;
struct ShopConfigs;
struct FeatureConfigs;
struct TutorialConfigs;
struct AdventurerConfigs;
struct BattlePassConfigs;
struct ProfileConfigs;
struct IslandQuestConfigs;
struct AncientClimbConfigs;
struct PlayersConfigs;
struct QuestConfigs;
struct RewardConfigs;
struct InfinityGameConfigs;

std::string ValidateConfig(const ColorTypes& config);
std::string ValidateConfig(const UserConfigs& config);
std::string ValidateConfig(const ShopConfigs& config);
// `shop` (when given) must hold the shop key of every power-up and booster.
std::string ValidateConfig(const FeatureConfigs& config, const ShopConfigs* shop);
std::string ValidateConfig(const TutorialConfigs& config);
std::string ValidateConfig(const AdventurerConfigs& config);
std::string ValidateConfig(const BattlePassConfigs& config);
std::string ValidateConfig(const ProfileConfigs& config);
std::string ValidateConfig(const IslandQuestConfigs& config);
std::string ValidateConfig(const AncientClimbConfigs& config);
std::string ValidateConfig(const PlayersConfigs& config);
std::string ValidateConfig(const QuestConfigs& config);
std::string ValidateConfig(const RewardConfigs& config);
std::string ValidateConfig(const InfinityGameConfigs& config);

}  // namespace vorn

/* Defines CTeamStandIn as an empty class without members or bases. */
class CTeamStandIn {};

"""The game's colours: the six block colours and the shared neutrals."""

COLORS = ["RED", "YELLOW", "GREEN", "BLUE", "PURPLE", "ORANGE"]

# Per block colour: light (top of the body), base, dark (bottom), outline, and the shape that goes
# with it, so every colour is also told apart by its outline.
BLOCK = {
    "RED": dict(light="#FF8E96", base="#F23A4C", dark="#B8142C", line="#6A0A1C", shape="heart"),
    "YELLOW": dict(light="#FFF08A", base="#FFCA1C", dark="#E88A00", line="#7A4600", shape="star"),
    "GREEN": dict(light="#A6F07E", base="#3EC44C", dark="#1A8A32", line="#0C4A1E", shape="triangle"),
    "BLUE": dict(light="#94D2FF", base="#2F92F4", dark="#1254C2", line="#0A2C6C", shape="drop"),
    "PURPLE": dict(light="#E0AEFF", base="#A452E4", dark="#6A20AC", line="#380D62", shape="rhombus"),
    "ORANGE": dict(light="#FFC888", base="#FF8C20", dark="#DA5A00", line="#743000", shape="hexagon"),
}

# Board
BOARD_A = "#2D3D7A"
BOARD_B = "#34468A"
BOARD_LINE = "#151C48"
FRAME_LIGHT = "#D4DEFF"
FRAME_MID = "#95A8EC"
FRAME_DARK = "#1B2358"

# Materials
WOOD = dict(light="#F0BE7C", base="#D48E48", dark="#9C5A22", line="#4E2A0C", grain="#A8662A")
OAK = dict(light="#E8B070", base="#C07A38", dark="#86481A", line="#40200A", grain="#8A4E20")
STEEL = dict(light="#E8EEF6", base="#A9B6C8", dark="#6B7A90", line="#2A3344")
GOLD = dict(light="#FFF4A8", base="#FFCB2E", dark="#D8901A", line="#6E4206")
ICE = dict(light="#F4FDFF", base="#BDEBFA", dark="#7ACBEA", line="#3A8DB8")
LAVA = dict(hot="#FFE36A", glow="#FF8A1A", fire="#F0401A", crust="#5A1E14", line="#2E0C08")
STONE = dict(light="#C9D2C4", base="#98A592", dark="#66735F", line="#2F382A")
SAND = dict(light="#FBE9BE", base="#EBCB8A", dark="#C9A15A", line="#8A6428")
JAM = dict(light="#FF9ED8", base="#E23C9E", dark="#A0166C", line="#5C0A3C")
WHITE = "#FFFFFF"
INK = "#1E1C3A"

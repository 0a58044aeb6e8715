"""Who the people are: build, face, hair and clothes."""

from dataclasses import dataclass, replace


@dataclass(frozen=True)
class Person:
    name: str
    dojo: str
    woman: bool
    skin: str
    hair: str
    eyes: str
    jacket: str
    trim: str
    trousers: str
    second: tuple  # The second skin's jacket, trim and trousers.
    accent: str = "#f4f1de"
    shirt: str = ""  # Worn under the jacket; none shows the chest.
    wraps: str = "#f1e9d8"
    stature: float = 1.0
    bulk: float = 1.0
    belly: float = 1.0
    head: float = 1.0
    jaw: float = 1.0
    eye: float = 1.0  # How wide the eyes open.
    slant: float = 0.0
    brow: float = 1.0
    nose: float = 1.0
    sleeves: str = "short"  # none, short or long
    legs: str = "loose"  # loose or bound
    hem: float = 0.79
    marks: tuple = ()
    outfit: str = ""

    @property
    def key(self):
        return f"{self.name}_{self.outfit}" if self.outfit else self.name

    def in_second_skin(self):
        jacket, trim, trousers = self.second
        outfit = "Nightshift" if self.dojo == "Vantor" else "Festival"
        return replace(self, outfit=outfit, jacket=jacket, trim=trim, trousers=trousers, accent=trim, wraps=trim)


STUDENTS = [
    Person("Tobiah", "Vantor", False, "#f2bd94", "#6b3a22", "#3f8f5c", "#e4572e", "#2b2d42", "#3a3d58",
           ("#232842", "#ffb52e", "#1b1f33"), accent="#fff3dc", shirt="#fff3dc", stature=0.98, head=1.03, eye=1.08,
           marks=("plaster",)),
    Person("Marisol", "Vantor", True, "#c98556", "#33202a", "#7a3f1c", "#c2264b", "#ffc247", "#33304a",
           ("#2a2140", "#ff4f9a", "#1e1a30"), accent="#ffc247", shirt="#2b2d42", wraps="#e23b3b", bulk=1.06,
           slant=0.1, brow=1.25, sleeves="none", legs="bound", hem=0.83, marks=("hoops", "gloves", "mole")),
    Person("Dagny", "Vantor", True, "#f7d2b8", "#f0c75e", "#3f86c6", "#4f6d94", "#f08a3c", "#34384f",
           ("#1d2b3d", "#4fe3ff", "#172030"), accent="#f08a3c", shirt="#e9e2d2", wraps="#8a5634", stature=1.07,
           bulk=1.08, head=0.96, jaw=1.08, eye=0.88, legs="bound", marks=("freckles", "gauntlets")),
    Person("Rook", "Vantor", False, "#dfae80", "#1f2233", "#b9822b", "#3b3f5c", "#f2b632", "#6d5a4a",
           ("#1c2b2b", "#9dff4f", "#161f22"), accent="#f2b632", shirt="#22243a", wraps="#2b2d42", bulk=0.86,
           jaw=0.88, eye=0.78, slant=0.16, sleeves="long", legs="bound", marks=("scarf", "strap")),
    Person("Zuri", "Vantor", True, "#8a5236", "#241821", "#5a2f16", "#ffa92e", "#5b2a86", "#5b2a86",
           ("#271d45", "#c78bff", "#1c1636"), accent="#ffd75e", shirt="#fff3dc", stature=1.02, bulk=0.94,
           eye=1.05, slant=0.08, nose=1.1, sleeves="none", legs="bound", hem=0.84, marks=("studs",)),
    Person("Brannoch", "Vantor", False, "#e8a583", "#c2481f", "#557fa3", "#45414f", "#e4572e", "#7a3526",
           ("#26222e", "#ff6a2b", "#211d28"), wraps="#4a3a34", stature=1.09, bulk=1.5, belly=1.25, head=0.98,
           jaw=1.28, eye=0.68, brow=1.9, nose=1.45, sleeves="none", marks=("open", "gauntlets")),
    Person("Ilse", "Sorel", True, "#f8d9c4", "#cfd8ea", "#2a9fb0", "#f4f1de", "#17a398", "#1c6f78",
           ("#3a5bc7", "#ffe08a", "#f4f1de"), accent="#17a398", shirt="#17a398", stature=0.99, bulk=0.95, eye=0.92,
           brow=0.8, nose=0.85, sleeves="long", hem=0.74),
    Person("Naveen", "Sorel", False, "#b0744a", "#1d1b2b", "#4a2a18", "#3d4f9f", "#f4f1de", "#e6e0c8",
           ("#f08a24", "#fff0c2", "#8c1f4b"), accent="#e8c15a", shirt="#17a398", stature=1.02, bulk=0.92, jaw=0.95,
           eye=0.92, brow=1.2, nose=1.15, sleeves="long", hem=0.68, marks=("glasses",)),
    Person("Wren", "Sorel", True, "#fbd0b0", "#ee7a2d", "#4f9a3a", "#6fbf5a", "#f4f1de", "#2f6b5e",
           ("#ffd23f", "#e8445a", "#e8445a"), accent="#ffe066", shirt="#f4f1de", stature=0.9, bulk=0.86, head=1.12,
           jaw=1.05, eye=1.2, nose=0.75, legs="bound", marks=("freckles",)),
    Person("Oksana", "Sorel", True, "#f0bf9c", "#a86a32", "#5f7f9f", "#17a398", "#f4f1de", "#24405e",
           ("#fff6e6", "#d92b3f", "#9c1c33"), accent="#d9483b", shirt="#24405e", stature=1.04, bulk=1.28, jaw=1.15,
           eye=0.9, brow=1.3, sleeves="none"),
    Person("Teo", "Sorel", False, "#cf9463", "#3b2c28", "#3d2a1c", "#62b3d9", "#1d4666", "#d9cfae",
           ("#d9383f", "#ffd166", "#233a66"), accent="#f5c542", shirt="#f4f1de", bulk=1.16, belly=1.14, jaw=1.16,
           eye=0.76, slant=-0.08, brow=1.6, nose=1.35, legs="bound", marks=("stubble",)),
    Person("Suyin", "Sorel", True, "#f6d3b0", "#1e1a2e", "#5a3030", "#e98aa8", "#f9f3e3", "#5c3a72",
           ("#c9182f", "#ffcf4d", "#2a1a33"), accent="#17a398", shirt="#5c3a72", stature=0.98, bulk=0.86, jaw=0.92,
           eye=0.86, slant=0.2, brow=0.75, nose=0.8, sleeves="long", hem=0.62, marks=("studs", "lips")),
]

SENSEIS = [
    Person("Kestrel", "Vantor", True, "#d9a27c", "#a9adbd", "#d98a1f", "#2b2d42", "#e4572e", "#4a3038",
           ("#15182b", "#ffd23f", "#22263d"), accent="#e4572e", shirt="#8c2a22", wraps="#3a2c2c", stature=1.04,
           bulk=1.08, jaw=1.02, eye=0.7, slant=0.2, brow=1.25, nose=1.15, sleeves="long", legs="bound", hem=0.55,
           marks=("scar", "lines", "lips")),
    Person("Orwin", "Sorel", False, "#e6b896", "#f3f1ec", "#5d8f96", "#1b7f80", "#f4f1de", "#e6e0c8",
           ("#6a2c82", "#ffd166", "#f4f1de"), accent="#17a398", shirt="#f4f1de", stature=0.97, belly=1.1, eye=0.6,
           slant=-0.14, brow=2.1, nose=1.35, sleeves="long", hem=0.55, marks=("lines",)),
]

CAST = {person.name: person for person in STUDENTS + SENSEIS}

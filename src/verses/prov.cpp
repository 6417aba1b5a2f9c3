// The verse entries, one string literal per printed line.
#include "prov.hpp"

#include <iterator>

namespace proverb {

const char *const prov[] = {
    // Chapter 1
    "Revere the LORD: that is how knowledge begins;\n"
    "  fools meet wisdom and discipline with contempt. (1:7)",

    // Chapter 3
    "Never part with loyal love and faithfulness:\n"
    "  wear them knotted at your throat,\n"
    "  let your heart be the tablet they are written on.\n"
    "  So you will be held in favor and respect\n"
    "  by God and by people alike. (3:3-4)",

    "Let your trust in the LORD be wholehearted,\n"
    "  and let your own insight bear none of your weight.\n"
    "  Whatever road you take, know him there,\n"
    "  and he will level the paths you walk. (3:5-6)",

    "Never rate yourself as wise;\n"
    "  stand in awe of the LORD and steer clear of evil. (3:7)",

    "Give honor to the LORD from your riches,\n"
    "  from the first of all your yield;\n"
    "  then your granaries will hold more than enough,\n"
    "  and new wine will pour over the sides of your vats.\n"
    "                        (3:9-10)",

    "My son, when the LORD disciplines you, do not spurn it;\n"
    "  when he reproves you, do not recoil,\n"
    "  for those the LORD loves are those he reproves,\n"
    "  as a father does a son dear to him. (3:11-12)",

    "How fortunate the finder of wisdom,\n"
    "  whoever lays hold of understanding!\n"
    "  Trading in her pays better than silver,\n"
    "  and her return is worth more than fine gold.\n"
    "  Corals are cheap beside her;\n"
    "  all you could wish for falls short of her. (3:13-15)",

    "Let no one go without the good that is his due\n"
    "  while it is yours to give. (3:27)",

    // Chapter 4
    "Getting wisdom is where wisdom begins;\n"
    "  buy understanding with all you have. (4:7)",

    "Of all that you keep watch over, watch your heart the most,\n"
    "  since it is where your life has its source.\n"
    "  Have no crooked word in your mouth;\n"
    "  let nothing devious cross your lips.\n"
    "  Let your eyes face squarely forward,\n"
    "  your glance trained on the way before you.\n"
    "  Smooth the track your feet will take,\n"
    "  and every road you walk will hold firm.\n"
    "  Let your path bend to neither side;\n"
    "  lift your foot clear of evil. (4:23-27)",

    // Chapter 5
    "Drink what your own cistern holds,\n"
    "  the water running fresh in your own well. (5:15)",

    "The LORD keeps every road a man takes in view,\n"
    "  and weighs each track he follows. (5:21)",

    // Chapter 6
    "Just a nap, just a doze,\n"
    "  just a short rest with folded hands,\n"
    "  and poverty will steal up on you like a drifter,\n"
    "  and want charge at you like a warrior. (6:10-11)",

    // Chapter 10
    "No good comes of treasure won by wickedness,\n"
    "  but righteousness is a rescue from death.(10:2)",

    "The LORD keeps the righteous from hunger,\n"
    "  but the wicked he sends off with their cravings unfed. (10:3)",

    "Work lazily and you end up poor;\n"
    "  riches come from hands that work hard. (10:4)",

    "A sensible son does his gathering in summer;\n"
    "  a son who brings disgrace sleeps through harvest. (10:5)",

    "The righteous wear blessings on their heads,\n"
    "  but the wicked use words to cloak violence. (10:6)",

    "The righteous leave a memory people bless,\n"
    "  the wicked a name that rots. (10:7)",

    "Commands are welcome to the wise at heart,\n"
    "  but a fool with loose lips is thrown down. (10:8)",

    "A blameless life is a safe road to travel,\n"
    "  but whoever goes crooked will not stay hidden. (10:9)",

    "A sly wink brings heartache,\n"
    "  and a fool with loose lips is thrown down. (10:10)",

    "Life wells up like a spring when the righteous speak,\n"
    "  but the wicked use words to cloak violence. (10:11)",

    "Hatred wakes quarrels from sleep;\n"
    "  love draws a veil over every offense. (10:12)",

    "The speech of the discerning holds wisdom,\n"
    "  but the senseless feel the stick on their backs. (10:13)",

    "The wise keep what they know in reserve,\n"
    "  but ruin is never far from a fool's mouth. (10:14)",

    "A rich man shelters in his wealth as in a fortress;\n"
    "  poverty lays the poor low. (10:15)",

    "What the righteous earn is bound for life;\n"
    "  sin is where the gains of the wicked go. (10:16)",

    "Heeding discipline puts you on the road to life;\n"
    "  brushing off correction sends others the wrong way. (10:17)",

    "To hide hatred takes lying lips,\n"
    "  and it takes a fool to spread slander. (10:18)",

    "A stream of talk is never free of wrongdoing;\n"
    "  it is the sensible who keep a check on their lips. (10:19)",

    "The righteous have a tongue worth its weight in silver,\n"
    "  but a wicked heart is worth next to nothing. (10:20)",

    "Many find pasture in the words of the righteous,\n"
    "  but fools die of their own senselessness. (10:21)",

    "Wealth comes by the blessing of the LORD,\n"
    "  and it brings no heartache in its train. (10:22)",

    "A fool treats wrongdoing as a game;\n"
    "  a discerning man finds the same pleasure in wisdom. (10:23)",

    "The wicked will meet the very thing they dread,\n"
    "  but the righteous are given what they long for. (10:24)",

    "A storm blows over, and the wicked have vanished,\n"
    "  but the righteous are a foundation laid for all time. (10:25)",

    "What vinegar does to the teeth and smoke to the eyes,\n"
    "  a lazy messenger does to those who send him. (10:26)",

    "To revere the LORD is to gain more days,\n"
    "  but the wicked are given fewer years. (10:27)",

    "What the righteous hope for turns to gladness,\n"
    "  but the wicked will see their hopes die. (10:28)",

    "For the blameless the LORD's way is a fortress;\n"
    "  for evildoers the same way spells ruin. (10:29)",

    "Nothing will ever dislodge the righteous,\n"
    "  but the wicked will have no home in the land. (10:30)",

    "Wisdom sprouts when the righteous speak,\n"
    "  but a tongue that twists will be lopped off. (10:31)",

    "The righteous know which words will be welcome,\n"
    "  but the wicked deal in twisted talk. (10:32)",

    // Chapter 11
    "A cheating scale disgusts the LORD,\n"
    "  but a stone that weighs true is his pleasure. (11:1)",

    "Arrogance arrives with disgrace close behind,\n"
    "  but wisdom belongs to the modest. (11:2)",

    "Integrity shows the upright the way,\n"
    "  but the treacherous destroy themselves by crooked dealing. (11:3)",

    "Wealth buys nothing on the day of wrath,\n"
    "  but righteousness is a rescue from death. (11:4)",

    "Right living clears a straight road for the blameless,\n"
    "  but the wicked man's own wickedness trips him up. (11:5)",

    "What saves the upright is their righteousness;\n"
    "  the treacherous fall prey to what they crave. (11:6)",

    "At death a wicked man's hope is gone,\n"
    "  and what his wealth promised is lost. (11:7)",

    "The righteous are pulled out of trouble,\n"
    "  and the wicked take their place in it. (11:8)",

    "A godless tongue brings neighbors to ruin,\n"
    "  but knowledge sets the righteous free. (11:9)",

    "The righteous thrive, and the city celebrates;\n"
    "  the wicked die, and there is cheering. (11:10)",

    "The blessing of the upright lifts a city high,\n"
    "  but the mouth of the wicked razes it to the ground. (11:11)",

    "Sneering at a neighbor shows a lack of sense;\n"
    "  the discerning say nothing. (11:12)",

    "Secrets spill out wherever a talebearer goes,\n"
    "  but the trustworthy keep a matter under wraps. (11:13)",

    "With no course charted, a nation falls;\n"
    "  safety comes where advisers abound. (11:14)",

    "Guarantee a stranger's debt, and you will pay dearly;\n"
    "  shun handshake pledges, and you are safe. (11:15)",

    "Graciousness wins a woman honor,\n"
    "  while the ruthless lay hold of wealth. (11:16)",

    "Kindness repays the kind;\n"
    "  cruelty comes home to wound the cruel. (11:17)",

    "The wicked man works for a wage that cheats him,\n"
    "  but sowing righteousness earns a true wage. (11:18)",

    "Holding fast to righteousness leads to life,\n"
    "  but chasing after evil ends in death. (11:19)",

    "The LORD cannot abide a twisted heart,\n"
    "  but a blameless life gives him joy. (11:20)",

    "An evil man will never be acquitted,\n"
    "  but the line of the righteous comes through unharmed. (11:21)",

    "A beauty who has turned from good sense:\n"
    "  a pig wearing a gold nose ring. (11:22)",

    "Good alone awaits the longings of the righteous;\n"
    "  the wicked have wrath to look forward to. (11:23)",

    "Some give with open hands, and more keeps coming in;\n"
    "  others hold back when giving is right and end up in want. (11:24)",

    "Be a blessing, and you will be richly fed;\n"
    "  give water, and you will be given water in turn. (11:25)",

    "Hold back grain, and the people curse you;\n"
    "  sell it, and blessings rest on your head. (11:26)",

    "Be eager for good, and you will meet with goodwill;\n"
    "  plot harm, and it will arrive at your door. (11:27)",

    "The man who trusts his wealth is headed for a fall,\n"
    "  but the righteous will burst into leaf. (11:28)",

    "Wreck your own household, and you fall heir to wind;\n"
    "  the fool ends up the slave of the wise. (11:29)",

    "The righteous bear fruit that is a tree of life,\n"
    "  and it takes wisdom to win people over. (11:30)",

    "On earth even the righteous must settle their accounts;\n"
    "  all the more, then, the wicked and the sinner! (11:31)",

    // Chapter 12
    "To love discipline is to love knowledge;\n"
    "  to hate reproof is to be as dull as a beast. (12:1)",

    "A good person wins the LORD's goodwill,\n"
    "  but the LORD finds the schemer guilty. (12:2)",

    "Wickedness is no ground to stand on,\n"
    "  but the righteous have a root that will not give way. (12:3)",

    "A man is crowned by a wife of true worth,\n"
    "  but one who shames him eats at his bones like rot. (12:4)",

    "The righteous have justice in mind;\n"
    "  the guidance the wicked give is a fraud. (12:5)",

    "The wicked use their words to ambush and kill;\n"
    "  the upright use theirs to come to the rescue. (12:6)",

    "Once the wicked are toppled, that is the end of them,\n"
    "  but the household of the righteous endures. (12:7)",

    "A person wins praise for his insight,\n"
    "  but people look down on a crooked mind. (12:8)",

    "Better to count for little and have a servant\n"
    "  than to swagger and have no bread to eat. (12:9)",

    "A righteous man knows how his animals are faring,\n"
    "  but the wicked are cruel even in their pity. (12:10)",

    "Work your land, and you will eat your fill of bread;\n"
    "  chase empty schemes, and you show no sense. (12:11)",

    "The wicked crave what evil men have netted,\n"
    "  but the righteous live on what their own root yields. (12:12)",

    "An evil man's wrongful words are his own trap;\n"
    "  the righteous get clear of trouble. (12:13)",

    "A man's words bear fruit that fills him with good,\n"
    "  and the deeds of his hands repay him in kind. (12:14)",

    "A fool never doubts the road he is on;\n"
    "  it is the wise who are open to advice. (12:15)",

    "A fool's irritation shows before the day is out,\n"
    "  but a prudent man keeps a slight to himself. (12:16)",

    "Truthful testimony brings justice to light,\n"
    "  but a lying witness deals in deceit. (12:17)",

    "Careless talk runs people through like a sword,\n"
    "  but the wise heal with their tongue. (12:18)",

    "Truth on the lips lasts for good;\n"
    "  a lying tongue, for the blink of an eye. (12:19)",

    "A heart that hatches harm is a heart of deceit,\n"
    "  but those who urge peace know joy. (12:20)",

    "Harm never comes the way of the righteous,\n"
    "  but the wicked are loaded down with trouble. (12:21)",

    "Lips that lie disgust the LORD,\n"
    "  but it pleases him when people keep faith. (12:22)",

    "The shrewd keep what they know under cover;\n"
    "  fools have hearts that shout out their folly. (12:23)",

    "Hard workers end up in charge,\n"
    "  but slack hands are drafted into forced labor. (12:24)",

    "Worry in the heart bends a person low,\n"
    "  but a good word brings back joy. (12:25)",

    "A righteous man shows his neighbor the way,\n"
    "  but the wicked lose themselves on their own road. (12:26)",

    "The slacker never gets as far as roasting his game,\n"
    "  but a man's real riches lie in working hard. (12:27)",

    // Chapter 13
    "A wise son takes his father's correction to heart;\n"
    "  a scoffer turns a deaf ear to rebuke. (13:1)",

    "A man eats good things grown from his own words,\n"
    "  but the treacherous gorge themselves on violence. (13:2)",

    "Keep watch over your mouth, and your life is safe;\n"
    "  speak without restraint, and ruin follows. (13:3)",

    "The idler wants and wants, yet nothing comes,\n"
    "  but the diligent have their cravings amply fed. (13:4)",

    "A righteous man cannot bear a lie,\n"
    "  but the wicked reek of disgrace. (13:5)",

    "A life without blame has righteousness for a guard;\n"
    "  the sinner falls by his own wrong. (13:6)",

    "Some act the rich man and own nothing at all;\n"
    "  some play the pauper and sit on a fortune. (13:7)",

    "A rich man may pay his fortune for his life,\n"
    "  but no threat ever reaches the poor. (13:8)",

    "The righteous have a light that burns merrily;\n"
    "  the wicked, a lamp that dies out. (13:9)",

    "All that arrogance produces is strife;\n"
    "  people who ask advice are the ones with wisdom. (13:10)",

    "Money got from nothing soon runs thin,\n"
    "  but gather it a handful at a time, and it mounts up. (13:11)",

    "A hope long delayed leaves the heart ailing;\n"
    "  what you long for, once it comes, is a tree of life. (13:12)",

    "Make light of the word, and it will cost you dear;\n"
    "  hold the command in awe, and you will have your reward. (13:13)",

    "The wise man's teaching is a spring that gives life;\n"
    "  it steers one clear of the traps death sets. (13:14)",

    "People look kindly on good sense,\n"
    "  but the faithless travel a road as hard as rock. (13:15)",

    "A shrewd man brings knowledge to all he does,\n"
    "  but a fool spreads his folly out like wares. (13:16)",

    "A messenger who does wrong comes to grief,\n"
    "  but an envoy you can rely on brings a cure. (13:17)",

    "Shrug off discipline, and want and shame follow;\n"
    "  take correction well, and honor comes to you. (13:18)",

    "To have a longing come true delights the soul,\n"
    "  but fools cannot bear to turn their backs on evil. (13:19)",

    "Wisdom rubs off on those who go about with the wise;\n"
    "  harm comes to those who run with fools. (13:20)",

    "Sinners have disaster at their heels,\n"
    "  but the righteous receive good as their due. (13:21)",

    "A good man's grandchildren come into what he left them,\n"
    "  but the righteous end up heirs to what sinners hoard. (13:22)",

    "The ground the poor break up can bear food in plenty,\n"
    "  yet where justice fails, it is carried off. (13:23)",

    "Holding back the rod means hating your son;\n"
    "  loving him means taking pains to discipline him. (13:24)",

    "A righteous man eats until he has had his fill,\n"
    "  but the wicked are left with empty bellies. (13:25)",

    // Chapter 14
    "If a woman is wise, she builds up her house;\n"
    "  if foolish, she pulls it down with her own hands. (14:1)",

    "To walk straight is to fear the LORD;\n"
    "  to take crooked paths is to despise him. (14:2)",

    "Pride in a fool's mouth sprouts a rod to beat him,\n"
    "  but the wise are guarded by their own lips. (14:3)",

    "Keep no oxen, and you keep a clean trough,\n"
    "  but it takes an ox's strength to bring in a full harvest. (14:4)",

    "A witness who keeps faith tells no lies,\n"
    "  but a false witness lies with every breath. (14:5)",

    "A scoffer looks for wisdom and comes away empty,\n"
    "  but one with understanding learns without strain. (14:6)",

    "Walk away from a fool;\n"
    "  his lips have no knowledge to give you. (14:7)",

    "The prudent show their wisdom by knowing their way;\n"
    "  fools show their folly by deceiving themselves. (14:8)",

    "Guilt is a joke to fools,\n"
    "  but goodwill is what the upright share. (14:9)",

    "Bitterness of soul is known by the heart that bears it,\n"
    "  and no stranger enters into that heart's gladness. (14:10)",

    "Ruin will come to the house of the wicked,\n"
    "  while the tent where the upright live will blossom. (14:11)",

    "A person may be sure a road is the right one,\n"
    "  yet at its end lie the paths of death. (14:12)",

    "Laughter does not keep a heart from aching,\n"
    "  and gladness may give way to grief. (14:13)",

    "The heart that strays will be gorged on its own ways,\n"
    "  and a good person fed on what he himself has done. (14:14)",

    "The simple take every word on trust,\n"
    "  but the prudent look where they tread. (14:15)",

    "Caution keeps the wise away from evil,\n"
    "  but a fool flies into a rage and thinks himself safe. (14:16)",

    "Quick anger leads a person into folly,\n"
    "  and people hate one who schemes. (14:17)",

    "The simple come into folly as their portion,\n"
    "  while the prudent put on knowledge as a crown. (14:18)",

    "The bad end up bowing to the good,\n"
    "  the wicked at the righteous man's door. (14:19)",

    "A poor man's own neighbor cannot stand him,\n"
    "  but the rich never lack for people who love them. (14:20)",

    "Look down on your neighbor, and you sin;\n"
    "  take pity on the poor, and you are blessed. (14:21)",

    "Those who plot harm are sure to lose their way,\n"
    "  but love and loyalty attend those whose plans are good. (14:22)",

    "Toil of any kind brings something in,\n"
    "  but talk and nothing more ends in want. (14:23)",

    "Riches sit on the wise like a crown;\n"
    "  fools get nothing from their folly but folly. (14:24)",

    "An honest witness snatches lives from harm,\n"
    "  but a witness who spouts lies is treachery itself. (14:25)",

    "Fear the LORD, and you stand on solid ground,\n"
    "  with shelter for your children, too. (14:26)",

    "Fearing the LORD is a well that gives life,\n"
    "  keeping a person clear of the traps death sets. (14:27)",

    "A king's splendor grows as his people multiply;\n"
    "  take away his nation, and a prince is undone. (14:28)",

    "Slowness to anger marks deep understanding,\n"
    "  but a short temper puts folly on a pedestal. (14:29)",

    "The body thrives when the heart is calm,\n"
    "  but where envy lives, the bones decay. (14:30)",

    "To grind down the poor is an insult to their Maker;\n"
    "  kindness to the needy gives him honor. (14:31)",

    "His own evil topples the wicked man,\n"
    "  but the righteous man finds shelter even as he dies. (14:32)",

    "A discerning heart gives wisdom a resting place;\n"
    "  even among fools it comes to light. (14:33)",

    "Doing right lifts a nation high,\n"
    "  while sin leaves a people in disgrace. (14:34)",

    "The king smiles on a servant with good sense,\n"
    "  but one who brings disgrace draws his anger. (14:35)",

    // Chapter 15
    "Answer gently, and fury subsides;\n"
    "  a stinging word makes anger rise. (15:1)",

    "Knowledge sounds good on the tongue of the wise,\n"
    "  but folly bubbles up from the mouths of fools. (15:2)",

    "No place is hidden from the LORD's eyes;\n"
    "  they keep watch on every person, bad or good. (15:3)",

    "Words that heal are a tree of life;\n"
    "  words that twist leave a broken spirit behind. (15:4)",

    "A fool scoffs when his father corrects him;\n"
    "  whoever takes a reproof to heart grows prudent. (15:5)",

    "Much wealth is stored in a righteous home,\n"
    "  but trouble comes with what the wicked take in. (15:6)",

    "Wise lips sow knowledge widely;\n"
    "  fools' hearts do nothing of the sort. (15:7)",

    "When the wicked bring sacrifices, the LORD recoils;\n"
    "  the upright at prayer win his favor. (15:8)",

    "The course of the wicked disgusts the LORD,\n"
    "  but one bent on doing right is dear to him. (15:9)",

    "One who leaves the path finds correction painful,\n"
    "  and hating rebuke ends in death. (15:10)",

    "The LORD sees into Sheol and Abaddon;\n"
    "  how could human hearts be hidden from him? (15:11)",

    "A scoffer bristles at whoever sets him straight\n"
    "  and shuns the wise. (15:12)",

    "A glad heart puts a glow on the face,\n"
    "  but an aching heart lays the spirit low. (15:13)",

    "An understanding heart goes looking for knowledge,\n"
    "  but fools' mouths make folly their pasture. (15:14)",

    "The afflicted find every day a hard one,\n"
    "  but for a cheerful heart the feast never ends. (15:15)",

    "A little is better where the LORD is revered\n"
    "  than riches heaped high amid turmoil. (15:16)",

    "Greens eaten in love make a better meal\n"
    "  than stall-fed beef at a table soured by hate. (15:17)",

    "A hot temper gets a quarrel going,\n"
    "  but patience makes the dispute die down. (15:18)",

    "For the idler, the way is a thicket of thorns;\n"
    "  for the upright, it is a highway built up and smooth. (15:19)",

    "A father is gladdened by a wise son,\n"
    "  but a fool holds his mother in contempt. (15:20)",

    "The senseless man enjoys his folly;\n"
    "  the discerning man makes his steps go straight. (15:21)",

    "With no one to consult, plans come to nothing;\n"
    "  when counselors are many, they stand firm. (15:22)",

    "The right reply brings its speaker joy,\n"
    "  and how good a word is when its moment comes! (15:23)",

    "The prudent take the upward road of life\n"
    "  and so they steer clear of Sheol beneath. (15:24)",

    "The LORD uproots the proud, house and all,\n"
    "  but a widow's boundary he holds secure. (15:25)",

    "Evil plotting is hateful to the LORD,\n"
    "  but he counts kind words as pure. (15:26)",

    "Whoever grabs at crooked profit brings trouble home;\n"
    "  whoever will not touch a bribe will live. (15:27)",

    "The righteous think an answer over,\n"
    "  but evil spills out of the mouths of the wicked. (15:28)",

    "The wicked find the LORD far away,\n"
    "  but he hears the righteous when they pray. (15:29)",

    "When eyes light up, the heart is warmed,\n"
    "  and the bones grow sturdy on good news. (15:30)",

    "Lend an ear to reproof that brings life,\n"
    "  and you will live among the wise. (15:31)",

    "To shrug off discipline is to hold your own life cheap;\n"
    "  to listen to rebuke is to gain sense. (15:32)",

    "To revere the LORD is to be schooled in wisdom,\n"
    "  and honor comes in humility's wake. (15:33)",

    // Chapter 16
    "People set their plans in order,\n"
    "  but the LORD gives the tongue its answer. (16:1)",

    "Whatever a person does looks pure to him,\n"
    "  but the LORD takes the measure of the spirit. (16:2)",

    "Put your work in the LORD's hands,\n"
    "  and what you intend will stand. (16:3)",

    "Nothing the LORD made is without its purpose;\n"
    "  the wicked too are meant for the day of disaster. (16:4)",

    "Anyone proud at heart disgusts the LORD;\n"
    "  you can be certain they will pay for it. (16:5)",

    "Loyal love and faithfulness wipe guilt away,\n"
    "  and those who revere the LORD stay clear of evil. (16:6)",

    "Let your ways win the LORD's favor,\n"
    "  and he will make peace for you even with your foes. (16:7)",

    "Better to be righteous with little\n"
    "  than to rake in great profits unjustly. (16:8)",

    "A person thinks out the road he will take,\n"
    "  but the LORD sets each step in place. (16:9)",

    "A king's word has an oracle's weight;\n"
    "  when he judges, he keeps faith with justice. (16:10)",

    "The LORD owns the scale and balance that weigh true;\n"
    "  he made every stone weight in the bag. (16:11)",

    "Wrongdoing is loathsome to kings,\n"
    "  since a throne stands firm on righteousness. (16:12)",

    "Honest speech is what pleases kings,\n"
    "  and one who speaks uprightly has their love. (16:13)",

    "A king's anger sends death's messengers;\n"
    "  it takes a wise man to soothe it. (16:14)",

    "Life beams from the king's face;\n"
    "  his favor is spring rain from a heavy sky. (16:15)",

    "Wisdom is a far better prize than gold,\n"
    "  and insight a worthier choice than silver. (16:16)",

    "The upright keep to a road that skirts evil;\n"
    "  to mind your road is to protect your life. (16:17)",

    "Ruin comes hard on the heels of pride,\n"
    "  and a fall on the heels of arrogance. (16:18)",

    "Humility among the poor is better\n"
    "  than a share of the spoils among the proud. (16:19)",

    "Heed teaching, and good will come your way;\n"
    "  trust in the LORD, and you will be happy. (16:20)",

    "The wise at heart win a name for insight,\n"
    "  and sweet words make teaching persuasive. (16:21)",

    "To have good sense is to own a spring of life,\n"
    "  but fools are chastised by their own folly. (16:22)",

    "A wise mind teaches the mouth good sense\n"
    "  and makes the lips more persuasive. (16:23)",

    "Words kindly spoken are honey from the comb;\n"
    "  they sweeten the soul and mend the bones. (16:24)",

    "A person may be sure a road is the right one,\n"
    "  yet at its end lie the paths of death. (16:25)",

    "A worker's hunger keeps him toiling,\n"
    "  since his mouth gives him no peace. (16:26)",

    "A good-for-nothing digs up trouble,\n"
    "  and his lips scorch like fire. (16:27)",

    "The perverse man lets quarrels loose,\n"
    "  and a tattler makes strangers of dear friends. (16:28)",

    "The violent man sweet-talks his neighbor\n"
    "  and walks him down a bad road. (16:29)",

    "A man with hooded eyes is hatching something crooked;\n"
    "  once he tightens his lips, the evil is done. (16:30)",

    "A gray head crowns its owner with beauty,\n"
    "  won along the road of righteousness. (16:31)",

    "One slow to anger outranks a hero,\n"
    "  and one who rules his temper, a city's conqueror. (16:32)",

    "You may toss the lot into your lap,\n"
    "  but every verdict it gives is the LORD's. (16:33)",

    // Chapter 17
    "Dry bread and calm are worth more\n"
    "  than a house heaped with feasts and quarrels. (17:1)",

    "A servant with sense will be set over a shameful son\n"
    "  and get a share as the brothers divide the estate. (17:2)",

    "Silver is proved in the crucible, gold in the furnace,\n"
    "  but hearts are the LORD's to test. (17:3)",

    "A wrongdoer hangs on every wicked word,\n"
    "  and a liar heeds a tongue bent on ruin. (17:4)",

    "Ridicule the poor, and you affront their Maker;\n"
    "  be glad at another's ruin, and you will answer for it. (17:5)",

    "The old wear their grandchildren as a crown,\n"
    "  and children count their fathers an honor. (17:6)",

    "When a boor talks grandly, it jars;\n"
    "  when a noble lies, it jars far more. (17:7)",

    "To its holder a bribe is a talisman;\n"
    "  whatever he turns to, it brings him success. (17:8)",

    "Draw a veil over a wrong, and you seek love;\n"
    "  rake it up again, and you split close friends. (17:9)",

    "A discerning man feels one rebuke more\n"
    "  than a fool feels a hundred blows. (17:10)",

    "Rebellion is all a wicked man looks for,\n"
    "  and a pitiless envoy is sent to deal with him. (17:11)",

    "Risk a she-bear whose cubs are gone\n"
    "  but not a fool deep in his folly. (17:12)",

    "Whoever answers good with harm\n"
    "  will find his house never free of harm. (17:13)",

    "A quarrel begins like water let through a gap;\n"
    "  so walk away while it is still a trickle. (17:14)",

    "Declare the guilty innocent or the innocent guilty,\n"
    "  and either way the LORD abhors it. (17:15)",

    "A fool may hold the price of wisdom\n"
    "  but lacks the mind to make it his. (17:16)",

    "A friend's love holds in every season,\n"
    "  and it is for hard times that a brother is born. (17:17)",

    "A man short of sense clasps hands to seal a pledge\n"
    "  and binds himself for a debt as his neighbor looks on. (17:18)",

    "A lover of wrongdoing is a lover of strife;\n"
    "  raise a lofty gate, and you look for a fall. (17:19)",

    "A crooked heart never lights on anything good,\n"
    "  and a slippery tongue lands a man in trouble. (17:20)",

    "Father a fool, and you father your own grief;\n"
    "  a boor's father is a stranger to joy. (17:21)",

    "Gladness of heart helps the body mend,\n"
    "  but a stricken spirit withers the very bones. (17:22)",

    "From under a cloak the wicked man takes his bribe,\n"
    "  to turn justice aside from its road. (17:23)",

    "Wisdom is right in front of the discerning;\n"
    "  a fool stares off to the ends of the earth. (17:24)",

    "A father is galled by a foolish son,\n"
    "  and the mother who bore him tastes bitterness. (17:25)",

    "Even to fine the innocent is wrong,\n"
    "  and so is flogging nobles for doing right. (17:26)",

    "Holding back your words is a mark of knowledge,\n"
    "  and a cool temper the mark of understanding. (17:27)",

    "Even a fool can pass for wise by saying nothing;\n"
    "  shut lips make him look like a man of sense. (17:28)",

    // Chapter 18
    "A loner chases only what he himself wants;\n"
    "  sound advice of every kind sets him off. (18:1)",

    "Understanding holds no charm for a fool;\n"
    "  he enjoys only putting his mind on display. (18:2)",

    "Contempt comes in with the wicked,\n"
    "  and reproach follows close on shame. (18:3)",

    "A person's words are water that runs deep,\n"
    "  and from wisdom's spring a stream wells up. (18:4)",

    "Siding with the wicked is wrong,\n"
    "  and so is pushing the innocent aside in court. (18:5)",

    "A fool talks his way into quarrels;\n"
    "  his mouth cries out for a thrashing. (18:6)",

    "A fool is wrecked by his own mouth;\n"
    "  his lips are the snare that catches him. (18:7)",

    "A gossip's tales are swallowed like sweets;\n"
    "  they slide deep down into the belly. (18:8)",

    "Whoever lets his work go slack\n"
    "  is cut from the same cloth as the wrecker. (18:9)",

    "The LORD's name stands like a fortress tower;\n"
    "  the righteous flee to it and are set beyond reach. (18:10)",

    "A rich man shelters in his wealth as in a fortress,\n"
    "  a soaring rampart, or so he thinks. (18:11)",

    "A person's heart swells with pride before ruin,\n"
    "  but honor follows where humility leads. (18:12)",

    "Answer before you have heard the matter out,\n"
    "  and you show folly and earn disgrace. (18:13)",

    "A person's spirit will see him through illness,\n"
    "  but no one can bear up under a crushed spirit. (18:14)",

    "A discerning mind gathers knowledge,\n"
    "  and wise ears go in search of it. (18:15)",

    "Bring a gift, and the way widens before you;\n"
    "  it leads you in to stand before the great. (18:16)",

    "Whoever opens a lawsuit looks to be in the right\n"
    "  until his opponent arrives and probes his case. (18:17)",

    "Quarrels are stilled when lots are cast,\n"
    "  and mighty rivals are parted. (18:18)",

    // Chapter 19
    "A poor man who walks an honest road\n"
    "  is worth more than a fool with a crooked tongue. (19:1)",

    "Desire that outruns knowledge is a poor thing,\n"
    "  and hurrying feet take the wrong path. (19:2)",

    "A person's folly throws his life off course,\n"
    "  yet his heart turns in fury on the LORD. (19:3)",

    "Wealth adds friend upon friend,\n"
    "  but the poor man sees his friend slip away. (19:4)",

    "A witness who lies will pay for it,\n"
    "  and a teller of lies will find no way out. (19:5)",

    "The open-handed man has many seeking his favor,\n"
    "  and a giver has everyone for a friend. (19:6)",

    "If a poor man's own brothers all hate him,\n"
    "  his friends will stay away all the more!\n"
    "  He calls and calls after them; they are long gone. (19:7)",

    "Get sense, and you show love for your own life;\n"
    "  guard understanding, and you will fare well. (19:8)",

    "A witness who lies will pay for it,\n"
    "  and a spinner of lies will meet his end. (19:9)",

    "A fool living in luxury is unseemly,\n"
    "  and a slave ruling princes far more so. (19:10)",

    "A person of insight is in no hurry to be angry,\n"
    "  and his glory lies in passing over a wrong. (19:11)",

    "An angry king growls like a young lion,\n"
    "  but his goodwill comes down like dew on the meadow. (19:12)",

    "A fool of a son spells ruin for his father,\n"
    "  and a wife who quarrels: a roof that drips and drips. (19:13)",

    "A house and wealth come down the family line,\n"
    "  but a wife with sense is the LORD's to give. (19:14)",

    "Sloth drops a person into heavy sleep,\n"
    "  and the shirker will lack bread. (19:15)",

    "The commandment kept is a life kept;\n"
    "  a life lived carelessly ends in death. (19:16)",

    "Be gracious to the poor, and you make the LORD your debtor;\n"
    "  he will pay you back for the good you have done. (19:17)",

    "Correct your son; there is hope for him yet,\n"
    "  but do not let your anger carry you as far as his death. (19:18)",

    "A man of hot temper pays for it himself;\n"
    "  save him, and you will soon be saving him again. (19:19)",

    "Give ear to advice and welcome correction,\n"
    "  and the years ahead will find you wise. (19:20)",

    "Plan after plan fills a person's heart,\n"
    "  but only the LORD's purpose will be left standing. (19:21)",

    "People long to find faithful love in a man,\n"
    "  and a poor man ranks above a liar. (19:22)",

    "Reverence for the LORD is the road to life;\n"
    "  one who lives by it sleeps satisfied, safe from harm. (19:23)",

    "The idler lets his hand sink into the bowl\n"
    "  and cannot be bothered to lift it to his mouth again. (19:24)",

    "The naive grow shrewd when they see a scoffer beaten;\n"
    "  a discerning man, once corrected, grasps the lesson. (19:25)",

    "A son who ruins his father and turns his mother out\n"
    "  acts shamefully and brings disgrace. (19:26)",

    "My son, turn a deaf ear to correction,\n"
    "  and you will drift out of earshot of knowledge. (19:27)",

    "A scoundrel of a witness scoffs at justice,\n"
    "  and wicked mouths swallow wrongdoing whole. (19:28)",

    // Chapter 20
    "Wine turns a man to scoffing, strong drink to brawling;\n"
    "  reel from them, and you are not wise. (20:1)",

    "A king's menace is a young lion's growl;\n"
    "  provoke him, and you throw your life away. (20:2)",

    "A man is honored for holding back from strife,\n"
    "  but a fool erupts at every turn. (20:3)",

    "The idler skips the autumn plowing;\n"
    "  at harvest he looks for a crop in vain. (20:4)",

    "A man's aims lie in his heart like water far down;\n"
    "  one with insight brings them to the surface. (20:5)",

    "Plenty of people praise their own kindness,\n"
    "  but where is the man who keeps faith? (20:6)",

    "When a righteous man lives blamelessly,\n"
    "  the children he leaves behind are fortunate. (20:7)",

    "A king on the judgment seat need only look,\n"
    "  and all evil blows away like chaff. (20:8)",

    "Who can claim, \"I have scrubbed my heart clean;\n"
    "  not a speck of my sin is left\"? (20:9)",

    "Weights that vary, measures that vary:\n"
    "  the LORD finds the one as vile as the other. (20:10)",

    "You can read even a boy by his actions:\n"
    "  whether he walks clean and straight. (20:11)",

    "Ear for hearing, eye for seeing:\n"
    "  the LORD made the pair of them. (20:12)",

    "Dote on sleep and you will lose all you own;\n"
    "  wake up, and you will eat your fill. (20:13)",

    "\"Poor stuff!\" the buyer grumbles,\n"
    "  but off he goes to boast of how well he did. (20:14)",

    "Gold can be had, and corals by the heap,\n"
    "  but speech full of knowledge is a costly ornament. (20:15)",

    "Did a man vouch for a stranger? Take his coat.\n"
    "  Did he back foreigners? Make him leave a pledge. (20:16)",

    "A man relishes bread got by cheating,\n"
    "  but later he is left chewing gravel. (20:17)",

    "Weigh plans in counsel and they will stand;\n"
    "  take sound direction before you go to war. (20:18)",

    "Secrets spill out wherever a talebearer goes,\n"
    "  so steer clear of a man whose mouth is never shut. (20:19)",

    "The lamp of one who curses father or mother\n"
    "  will die out in the dead of night.\n"
    "                              (20:20)",

    "An estate you rush to lay hands on at first\n"
    "  will have no blessing on it at last. (20:21)",

    "Never say, \"I will settle this score\";\n"
    "  look to the LORD to rescue you. (20:22)",

    "A double set of weights disgusts the LORD,\n"
    "  and there is no good in a scale that cheats. (20:23)",

    "The LORD is behind every step we take;\n"
    "  so how much of the road we walk can we grasp? (20:24)",

    "To blurt out \"This belongs to God!\" is a trap,\n"
    "  and so is weighing a vow only after it is made. (20:25)",

    "A wise king throws the wicked to the wind\n"
    "  and wheels the threshing cart back over them. (20:26)",

    "The LORD uses a man's spirit as his lamp\n"
    "  to search out every hidden room inside him. (20:27)",

    "A king's safety lies in loyalty and good faith;\n"
    "  loyalty is the prop of his throne. (20:28)",

    "Young men shine in their strength,\n"
    "  and the old are graced by gray hair. (20:29)",

    "Welts and bruises rub evil out of a man;\n"
    "  the lash scours him clean to his core. (20:30)",

    // Chapter 21
    "The LORD holds a king's heart like water in a channel,\n"
    "  and sends it whichever way he likes. (21:1)",

    "A man finds no fault with any path he takes,\n"
    "  but the LORD puts hearts on the scales. (21:2)",

    "The LORD would rather see right and just deeds\n"
    "  than any sacrifice. (21:3)",

    "A lofty look and a puffed-up heart,\n"
    "  the light the wicked steer by, are sin. (21:4)",

    "The diligent man's planning is sure to end in plenty;\n"
    "  everyone in a rush is sure to end in need. (21:5)",

    "Riches piled up by a lying tongue\n"
    "  are mist on the wind; to chase them is to court death. (21:6)",

    "The havoc the wicked wreak hauls them off,\n"
    "  for they spurn what justice asks of them. (21:7)",

    "The guilty man's road twists and turns,\n"
    "  but the pure man's deeds run straight. (21:8)",

    "You are better off in a corner of the rooftop\n"
    "  than under one roof with a wife who loves a quarrel. (21:9)",

    "The wicked man hungers for evil;\n"
    "  he looks on his neighbor without pity.\n"
    "                              (21:10)",

    "The simple grow wise when a scoffer is made to pay;\n"
    "  instruction adds to a wise man's knowledge. (21:11)",

    "The wicked man's house is watched by the Righteous One,\n"
    "  who topples the wicked into disaster. (21:12)",

    "Turn a deaf ear to the poor man's cry for help,\n"
    "  and you too will call and hear no reply. (21:13)",

    "A gift on the quiet cools a temper,\n"
    "  and a bribe from the folds of a robe, hot fury. (21:14)",

    "The righteous rejoice to see justice done;\n"
    "  it fills wrongdoers with dread. (21:15)",

    "A man who leaves the road of sound judgment\n"
    "  will lie down at last among the dead. (21:16)",

    "A lover of good times is bound for want;\n"
    "  a taste for wine and oil makes no one rich. (21:17)",

    "The wicked are the price paid for the righteous;\n"
    "  the faithless go in exchange for the upright. (21:18)",

    "Better a home in the wild desert\n"
    "  than life with a wife all quarrels and temper. (21:19)",

    "A wise man's house keeps a store of fine things and oil,\n"
    "  but a fool gobbles it all up. (21:20)",

    "Chase after what is right and kind,\n"
    "  and you will find life, righteousness, and honor. (21:21)",

    "A wise man climbs the walls of a warriors' city\n"
    "  and tears down the bulwark they relied on. (21:22)",

    "One who minds his mouth and his tongue\n"
    "  guards his life and spares it distress. (21:23)",

    "The insolent, high-handed man answers to \"Scoffer\";\n"
    "  whatever he does overflows with arrogance. (21:24)",

    "The idler's longings end up killing him,\n"
    "  since his hands will not set to work.\n"
    "  He spends his days in craving,\n"
    "  but the righteous man gives and is never tightfisted. (21:25-26)",

    "What the wicked sacrifice is repugnant,\n"
    "  all the more when a scheme lies behind it. (21:27)",

    "A lying witness will not endure,\n"
    "  but one who listens well will have the last word. (21:28)",

    "The wicked man brazens it out,\n"
    "  but the upright man weighs his every step. (21:29)",

    "Pit wisdom, insight, or counsel against the LORD,\n"
    "  and it counts for nothing. (21:30)",

    "The warhorse may stand harnessed for battle,\n"
    "  but the day is won by the LORD. (21:31)",

    // Chapter 22
    "Offered a good name or great riches, take the name,\n"
    "  and take goodwill over silver and gold. (22:1)",

    "The rich and the poor cross paths,\n"
    "  and the LORD has made every one of them. (22:2)",

    "A man of foresight spots trouble and hides;\n"
    "  the simple carry on regardless and are punished. (22:3)",

    "In the footsteps of humility and the fear of the LORD\n"
    "  come wealth and honor and life. (22:4)",

    "The crooked man's road is strewn with thorns and snares;\n"
    "  one who guards his life gives them a wide berth. (22:5)",

    "Set a boy at the outset on the road meant for him;\n"
    "  not even old age will draw him off it. (22:6)",

    "The rich hold sway over the poor,\n"
    "  and a man in debt belongs to the one he owes. (22:7)",

    "One who sows injustice gets a crop of trouble,\n"
    "  and his power to lash out in fury will run out. (22:8)",

    "A blessing will come to the open-handed man,\n"
    "  since the poor get a share of his bread. (22:9)",

    "Show the scoffer the door, and strife leaves with him;\n"
    "  disputes and disgrace are over. (22:10)",

    "Love a clean heart and let grace be on your lips,\n"
    "  and the king will count you as his friend. (22:11)",

    "Knowledge is kept safe under the LORD's eye,\n"
    "  while he upends what the faithless say. (22:12)",

    "\"A lion is loose out there!\" the idler cries;\n"
    "  \"I will be murdered in the squares!\" (22:13)",

    "The lips of a woman who is not yours are a deep pit,\n"
    "  and the man the LORD has denounced falls in.\n"
    "                              (22:14)",

    "Foolishness comes tied fast to a boy's heart;\n"
    "  correcting him with the rod sends it packing.\n"
    "                              (22:15)",

    "Squeeze the poor to get rich, or give to the rich,\n"
    "  and you will end up in want. (22:16)",

    "Lend me your ear; hear the words the wise have said,\n"
    "  and set your mind on what I know;\n"
    "  it is a joy to store them away inside you\n"
    "  and have them all at hand when you speak. (22:17-18)",

    "So that you will rely on the LORD,\n"
    "  today I make it plain to you, yes, to you.\n"
    "  Have I not put thirty sayings in writing for you,\n"
    "  rich in counsel and in knowledge,\n"
    "  to show you how solid true words are,\n"
    "  so your reply to those who sent you may be true? (22:19-21)",

    "That a man is poor is no license to rob him\n"
    "  or to crush the needy at the gate;\n"
    "  the LORD himself will stand as their advocate\n"
    "  and strip the life from those who strip them. (22:22-23)",

    "A hothead is no one to befriend;\n"
    "  do not go about with a man prone to rage,\n"
    "  or his habits will rub off on you,\n"
    "  and you will walk into a snare. (22:24-25)",

    "Never clasp hands to seal a pledge\n"
    "  or stand as guarantor for debts;\n"
    "  if you turn out to have nothing to pay with,\n"
    "  why let them haul your bed out from under you? (22:26-27)",

    "The border stone your fathers set in days of old\n"
    "  is not yours to move. (22:28)",

    "Have you noticed a man who is a master of his trade?\n"
    "  It is before kings that he will stand,\n"
    "  not before men nobody has heard of.\n"
    "                              (22:29)",

    // Chapter 23
    "When you sit at a ruler's table,\n"
    "  look hard at what is in front of you;\n"
    "  if your appetite runs large,\n"
    "  set a knife to your throat.\n"
    "  Feel no craving for his fine fare,\n"
    "  for it is a meal that lies to you. (23:1-3)",

    "Do not drain your strength to grow rich;\n"
    "  let your good sense call a halt. (23:4)",

    "Let your eyes fly to wealth, and it has vanished;\n"
    "  it is bound to grow wings\n"
    "  and take to the heavens like an eagle.\n"
    "                              (23:5)",

    "Do not dine with a grudging man\n"
    "  or set your heart on his fine fare,\n"
    "  for he keeps a tally within himself.\n"
    "  \"Eat and drink!\" he urges you,\n"
    "  but his heart is not in it.\n"
    "  Up will come the scrap you swallowed,\n"
    "  and your gracious words will be thrown away. (23:6-8)",

    "Keep your words from a fool's ears;\n"
    "  he will only look down on the sense in them. (23:9)",

    "Leave the old boundary stone where it stands,\n"
    "  and keep off the land of the fatherless;\n"
    "  they have a strong redeemer,\n"
    "  and he will contend with you for them. (23:10-11)",

    "Bend your mind to correction,\n"
    "  and lend your ears when knowledge speaks. (23:12)",

    "Do not deny a boy the discipline he needs;\n"
    "  a stroke of the rod will not be his death.\n"
    "  Take the rod to him yourself,\n"
    "  and you snatch his life from Sheol. (23:13-14)",

    "My son, a wise heart in you\n"
    "  puts gladness in mine as well;\n"
    "  deep inside I will sing for joy\n"
    "  when right words come from your lips.\n"
    "                              (23:15-16)",

    "Do not let sinners stir envy in your heart;\n"
    "  live in the fear of the LORD the whole day through.\n"
    "  Then a future is truly yours,\n"
    "  and nothing will cut your hope away.\n"
    "                              (23:17-18)",

    "Pay heed, my son, and gain wisdom;\n"
    "  let your heart walk the straight road.\n"
    "  Do not join the crowd that soaks up wine\n"
    "  and wolfs down meat,\n"
    "  for drunkard and glutton both sink into want,\n"
    "  and their drowsing ends with rags on their backs. (23:19-21)",

    "Heed the father whose child you are,\n"
    "  and when your mother is old, never look down on her. (23:22)",

    "Truth is worth buying and never worth selling;\n"
    "  so too are wisdom, discipline, and insight. (23:23)",

    "A righteous child fills his father with joy;\n"
    "  a wise son delights the man who fathered him.\n"
    "  May gladness come to your father and mother,\n"
    "  and joy to the one who bore you. (23:24-25)",

    "Entrust your heart to me, my son;\n"
    "  let my ways please your eyes,\n"
    "  for a prostitute is a trench sunk deep,\n"
    "  the foreign woman a narrow-mouthed well.\n"
    "  She lurks as a robber does\n"
    "  and swells the ranks of the faithless. (23:26-28)",

    "Whose is the woe? Whose the grief?\n"
    "  Whose the quarrels, whose the complaining?\n"
    "  Who is bruised for no reason?\n"
    "  Whose eyes are red?\n"
    "  Those who sit late over their cups,\n"
    "  who come hunting for spiced wine.\n"
    "  Keep your eyes off wine that glows red,\n"
    "  when it winks at you from the cup\n"
    "  and slides down so easily.\n"
    "  What it leaves you with is a serpent's bite,\n"
    "  and its poison is a viper's.\n"
    "  Strange shapes will swim before your eyes,\n"
    "  and your mind will spill out twisted talk.\n"
    "  You will be like one stretched out in mid-ocean,\n"
    "  like one dozing at the masthead.\n"
    "  \"I was hit, and it did not hurt;\n"
    "  I was beaten and never knew.\n"
    "  When will I wake? Then back I go for more.\" (23:29-35)",

    // Chapter 24
    "Evil men are not to be envied,\n"
    "  nor their company sought;\n"
    "  their hearts hatch violence,\n"
    "  and harm is all their lips can talk of. (24:1-2)",

    "A house rises on wisdom\n"
    "  and stands firm on understanding;\n"
    "  knowledge is what fills its rooms\n"
    "  with every treasure, costly and lovely. (24:3-4)",

    "Wisdom makes a man mighty,\n"
    "  and knowledge adds to his strength;\n"
    "  you go to war on shrewd advice,\n"
    "  and many counselors win the day. (24:5-6)",

    "Wisdom hangs beyond a fool's reach;\n"
    "  at the gate he sits without a word. (24:7)",

    "He who devises harm will earn the name of a master schemer. (24:8)",

    "A fool's scheming is sin,\n"
    "  and the scoffer is loathed by all. (24:9)",

    "Go slack when hard times press,\n"
    "  and your strength is shown to be thin. (24:10)",

    "Save the people being dragged off to die,\n"
    "  and stop those who totter toward the slaughter.\n"
    "  If you plead, \"We never knew of it,\"\n"
    "  does the One who weighs hearts not see through that?\n"
    "  The One who guards your life knows it well,\n"
    "  and he will give each person what his deeds have earned. (24:11-12)",

    "Honey is good, my son, so eat it,\n"
    "  and the comb's fresh honey pleases your palate.\n"
    "  Know that wisdom tastes like this to your soul;\n"
    "  once you find it, you have a future,\n"
    "  and your hope will not come to nothing. (24:13-14)",

    "Wicked man, do not crouch in wait by a righteous man's home,\n"
    "  and do not wreck the place where he rests;\n"
    "  for the just man is up again after seven falls,\n"
    "  while trouble sends the wicked sprawling. (24:15-16)",

    "When your enemy goes down, do not cheer;\n"
    "  when he stumbles, keep your heart from dancing,\n"
    "  or the LORD, seeing it, will think it wrong\n"
    "  and draw his anger back from your foe.\n"
    "                              (24:17-18)",

    "Do not get heated over evildoers\n"
    "  or eye the wicked with envy,\n"
    "  for the evil man has nothing ahead of him;\n"
    "  the wicked man's lamp will die out. (24:19-20)",

    "My son, hold the LORD and the king in awe,\n"
    "  and do not mix with those who crave upheaval;\n"
    "  their ruin will spring up without warning,\n"
    "  and none can foresee the disaster the pair of them send. (24:21-22)",

    "The wise have said this as well:\n"
    "  it is wrong to judge by who stands before you.\n"
    "  Declare the guilty innocent,\n"
    "  and peoples will curse you, nations revile you;\n"
    "  but those who take the guilty to task will fare well,\n"
    "  and they will be blessed with good things.\n"
    "                              (24:23-25)",

    "Give a straight answer,\n"
    "  and you have planted a kiss on the lips. (24:26)",

    "First see to your work outdoors\n"
    "  and put things in order in the field;\n"
    "  only then build your house.\n"
    "                              (24:27)",

    "Never stand witness against your neighbor without grounds,\n"
    "  and let no deceit slip out between your lips. (24:28)",

    "Do not say, \"I will give him back what he gave me;\n"
    "  I will settle with the man for his deeds.\" (24:29)",

    "My way took me by a lazy man's field,\n"
    "  past a witless man's vineyard:\n"
    "  thorns had overrun the whole of it,\n"
    "  nettles blanketed the ground,\n"
    "  and its stone wall lay in rubble.\n"
    "  I looked, and I took it to heart;\n"
    "  what I saw taught me this:\n"
    "  just a nap, just a doze,\n"
    "  just a short rest with folded hands,\n"
    "  and poverty will steal up on you like a drifter,\n"
    "  and want charge at you like a warrior.\n"
    "                              (24:30-34)",

    // Chapter 25
    "God gains glory by keeping things hidden,\n"
    "  and kings gain glory by probing them. (25:2)",

    "Heaven soars and the earth runs deep,\n"
    "  and no one can plumb the hearts of kings. (25:3)",

    "Once the dross is skimmed from the silver,\n"
    "  the smith can shape a vessel from it;\n"
    "  once the wicked are driven from the king's side,\n"
    "  righteousness will hold his throne firm. (25:4-5)",

    "Do not put on airs before the king\n"
    "  or stand where the great have their place;\n"
    "  you would rather be asked, \"Move up here,\"\n"
    "  than be sent lower before a noble\n"
    "  you know by sight.\n"
    "                              (25:6-7)",

    "Do not be quick to go to law,\n"
    "  for where will you be at the end of it\n"
    "  if your neighbor leaves you disgraced? (25:8)",

    "Take up your quarrel with your neighbor face to face,\n"
    "  and leave another man's secret untold,\n"
    "  or whoever hears of it will put you to shame,\n"
    "  and the stain on your name will never fade.\n"
    "                              (25:9-10)",

    "Gold apples in chased silverwork:\n"
    "  such is a word spoken just when it is wanted. (25:11)",

    "A gold earring, a jewel of fine gold:\n"
    "  such is wise reproof when it finds an ear that hears. (25:12)",

    "A trusty messenger is to those who send him\n"
    "  what a chill of snow is at harvest:\n"
    "  he puts new life into his masters. (25:13)",

    "Clouds and wind, and not a drop of rain:\n"
    "  so is one who brags of a gift that is a sham. (25:14)",

    "Be slow to anger, and even a ruler can be swayed;\n"
    "  a soft tongue can snap bone. (25:15)",

    "When you come across honey, stop at enough,\n"
    "  or you will glut yourself and bring it back up. (25:16)",

    "Keep your visits to your neighbor's house few,\n"
    "  or he will grow sick of you and hate you. (25:17)",

    "A mace, a sword, a whetted arrow:\n"
    "  so is a false witness against a neighbor. (25:18)",

    "A cracked tooth, a foot that gives way:\n"
    "  such is leaning on a traitor when trouble comes. (25:19)",

    "Shedding a coat on a frosty day,\n"
    "  soda doused with vinegar:\n"
    "  so it is to sing songs to one who is sick at heart. (25:20)",

    "Is your enemy hungry? Give him bread.\n"
    "  Is he thirsty? Give him water.\n"
    "  That way you scoop hot coals onto his head,\n"
    "  and the LORD will see that you are repaid. (25:21-22)",

    "Out of the north wind comes rain,\n"
    "  and out of talk behind someone's back, angry faces. (25:23)",

    "You are better off in a corner of the rooftop\n"
    "  than under one roof with a wife who loves a quarrel. (25:24)",

    "Cold water when you are spent with thirst:\n"
    "  such is good news from a land far away. (25:25)",

    "A spring trampled to mud, a fouled well:\n"
    "  so is the righteous man who buckles before the wicked. (25:26)",

    "Gorging on honey does harm,\n"
    "  and chasing your own glory wins you none. (25:27)",

    "A city broken open, its wall gone:\n"
    "  that is a man who cannot rein in his spirit. (25:28)",

    // Chapter 26
    "Snow in summer, rain at harvest:\n"
    "  honor suits a fool no better. (26:1)",

    "A sparrow flutters off, a swallow flies away:\n"
    "  a curse with no grounds finds nowhere to land. (26:2)",

    "The horse needs a whip, the donkey a bridle,\n"
    "  and fools' backs a rod.\n"
    "                              (26:3)",

    "Answer no fool on his folly's terms,\n"
    "  or you too will sink to his level. (26:4)",

    "Answer a fool on his folly's terms,\n"
    "  or he will count himself wise. (26:5)",

    "Send a message by a fool's hand,\n"
    "  and you chop off your own feet and swallow harm. (26:6)",

    "A lame man's legs dangle and bear no weight,\n"
    "  and a proverb on a fool's tongue bears none. (26:7)",

    "Honor given to a fool\n"
    "  is a stone bound fast in a sling. (26:8)",

    "A drunkard with a thorn stuck in his hand\n"
    "  is a fool with a proverb on his lips. (26:9)",

    "An archer wounding everyone around him:\n"
    "  such is one who hires a fool or strangers passing by. (26:10)",

    "A dog slinks back to its vomit,\n"
    "  and a fool falls back into the same folly. (26:11)",

    "Have you met a man who thinks himself wise?\n"
    "  A fool's prospects are better than his. (26:12)",

    "The sluggard says, \"Out on the road, a lion!\n"
    "  A lion loose in the town squares!\" (26:13)",

    "The door keeps turning on its pivot,\n"
    "  and the sluggard keeps turning in his bed. (26:14)",

    "The sluggard's hand goes down into the dish,\n"
    "  and the climb back to his mouth exhausts him. (26:15)",

    "The sluggard rates his own wisdom above\n"
    "  that of seven who reply with good sense. (26:16)",

    "A passerby who flares up over another man's quarrel\n"
    "  has grabbed a dog by the ears. (26:17)",

    "A crazed man flinging burning brands,\n"
    "  arrows and death:\n"
    "  such is anyone who tricks his neighbor\n"
    "  and then says, \"It was all in fun!\" (26:18-19)",

    "Take away the wood, and the fire goes out;\n"
    "  take away the talebearer, and strife falls silent. (26:20)",

    "What charcoal does to embers and wood to a flame,\n"
    "  a man who loves a fight does to a quarrel. (26:21)",

    "A gossip's tales are swallowed like sweets;\n"
    "  they slide deep down into the belly. (26:22)",

    "A clay pot under a silvery glaze:\n"
    "  gushing lips, and behind them an evil heart. (26:23)",

    "A foe hides behind his words\n"
    "  and stores up treachery inside.\n"
    "  However sweet his tone, do not trust him,\n"
    "  for seven vile things live in his heart.\n"
    "  He may wrap his hatred in deceit,\n"
    "  but in the assembly his wickedness will be laid bare.\n"
    "                              (26:24-26)",

    "The pit a man digs is the pit he drops into,\n"
    "  and the stone he rolls comes back onto him. (26:27)",

    "The liar's tongue hates those it grinds down,\n"
    "  and smooth talk brings on a fall. (26:28)",

    // Chapter 27
    "Leave tomorrow out of your boasting;\n"
    "  what a day will bring is hidden from you. (27:1)",

    "Leave your praise to others, not your own mouth;\n"
    "  let strangers give it, not your own lips. (27:2)",

    "Stone and sand are both heavy to bear,\n"
    "  but the grief a fool gives is heavier still. (27:3)",

    "Rage is ruthless and anger a torrent,\n"
    "  but jealousy: who can withstand it? (27:4)",

    "A rebuke to your face does more good than love kept hidden. (27:5)",

    "A friend who wounds you is keeping faith,\n"
    "  but a foe's kisses come far too freely. (27:6)",

    "The well-fed turn up their noses at honey;\n"
    "  the hungry find sweetness in anything bitter. (27:7)",

    "A bird gone wandering away from its nest:\n"
    "  such is a man adrift from where he belongs. (27:8)",

    "Fragrant oil and incense cheer the heart,\n"
    "  and a friend's soul-deep advice brings the same sweetness. (27:9)",

    "Stand by your friend and your father's friend,\n"
    "  and on the day ruin comes, do not turn to your brother's house;\n"
    "  a brother far off is worth less than a neighbor at hand. (27:10)",

    "Show wisdom, my son, and my heart will rejoice,\n"
    "  and I can answer whoever taunts me.\n"
    "                              (27:11)",

    "A man of foresight spots trouble and hides;\n"
    "  the simple carry on regardless and are punished. (27:12)",

    "When a man guarantees a stranger's debt, take his cloak;\n"
    "  if he backs a foreign woman, keep it as security. (27:13)",

    "Shout a blessing at your neighbor at daybreak,\n"
    "  and it will count as cursing him. (27:14)",

    "A roof dripping all through a day of rain\n"
    "  and a quarrelsome wife are two of a kind;\n"
    "  hem her in, and you hem in the wind,\n"
    "  and your right hand closes on oil. (27:15-16)",

    "Iron puts the edge on iron,\n"
    "  and a man keeps his friend sharp. (27:17)",

    "Tend a fig tree, and you will eat its figs;\n"
    "  look after your master, and honor will come to you. (27:18)",

    "In water, a face meets its own likeness;\n"
    "  in his heart, a person meets himself. (27:19)",

    "Sheol and Abaddon can never eat their fill,\n"
    "  nor can the eyes of mankind. (27:20)",

    "Silver has its crucible and gold its furnace,\n"
    "  and praise tests what a man is made of. (27:21)",

    "Put a fool in the mortar with the grain\n"
    "  and pound away at him with the pestle,\n"
    "  but his folly will still cling to him. (27:22)",

    "Watch how your flocks are faring,\n"
    "  and keep your mind on your herds;\n"
    "  for wealth does not stay for good,\n"
    "  nor is a crown handed on from age to age.\n"
    "  Once the hay is mown and new green comes up,\n"
    "  and the hillside grasses are brought in,\n"
    "  your lambs will keep you clothed,\n"
    "  and your goats will buy you a field;\n"
    "  their milk will be food enough for you\n"
    "  and all your household,\n"
    "  and feed your serving girls.\n"
    "                              (27:23-27)",

    // Chapter 28
    "The wicked run with no one at their heels,\n"
    "  but the righteous have the nerve of a young lion. (28:1)",

    "A land in revolt has a crowd of rulers,\n"
    "  but with one man of insight and knowledge, it holds firm. (28:2)",

    "One who is poor himself and grinds down the poor\n"
    "  is rain that flattens the grain and leaves no bread. (28:3)",

    "Forsake the law and you praise the wicked;\n"
    "  keep it and you fight against them. (28:4)",

    "Evil men are blind to what justice is;\n"
    "  those who seek the LORD see every side of it. (28:5)",

    "A poor man on an honest path is better off\n"
    "  than a rich man who plays a double game. (28:6)",

    "Keeping the law shows a son has sense;\n"
    "  running with gluttons brings his father shame. (28:7)",

    "Grow rich by lending at interest,\n"
    "  and you save it for one who gives to the poor. (28:8)",

    "Refuse to hear the law,\n"
    "  and even your prayer becomes loathsome. (28:9)",

    "Whoever lures the upright onto an evil road\n"
    "  will tumble into the pit he dug himself,\n"
    "  and the blameless will come into good things. (28:10)",

    "A rich man is sure of his own wisdom,\n"
    "  but a poor man with insight takes his measure. (28:11)",

    "The righteous exult, and there is splendor all around,\n"
    "  but with the wicked on top, people lie low. (28:12)",

    "Cover up your wrongs and you will not thrive;\n"
    "  own up to them, be done with them, and mercy is yours. (28:13)",

    "Happy the man who stands in awe at all times;\n"
    "  whoever makes his heart hard will come to grief. (28:14)",

    "A roaring lion, a bear on the hunt:\n"
    "  that is what a wicked ruler is to the poor. (28:15)",

    "A leader without understanding piles up oppression;\n"
    "  hate ill-gotten gain and your days will be long. (28:16)",

    "A man weighed down by blood he has shed\n"
    "  will run till the grave; let no one lend him a hand. (28:17)",

    "Live blamelessly and you will be kept safe;\n"
    "  walk two crooked ways, and one will trip you. (28:18)",

    "Work your land, and you will eat your fill of bread;\n"
    "  chase empty dreams, and you will eat your fill of want. (28:19)",

    "A man who keeps faith has blessings in abundance;\n"
    "  one who hurries to get rich will not be held guiltless. (28:20)",

    "Favoring one man over another is wrong,\n"
    "  yet a crust of bread is enough to lead a man into sin. (28:21)",

    "A man with a grudging eye rushes to be rich,\n"
    "  never guessing that need is on its way. (28:22)",

    "Rebuke a man, and later he will prize you more\n"
    "  than anyone who fed him smooth words. (28:23)",

    "Rob your father or mother and call it no offense,\n"
    "  and you are in league with those who destroy. (28:24)",

    "An appetite with no bounds starts quarrels,\n"
    "  but one who leans on the LORD will be richly fed. (28:25)",

    "Only a fool puts his trust in his own heart;\n"
    "  one who lives by wisdom will come away safe. (28:26)",

    "Giving to the poor will never leave you short;\n"
    "  look away, and curses will pile up on you. (28:27)",

    "Let the wicked rise, and people take cover;\n"
    "  let them perish, and the righteous grow many. (28:28)",

    // Chapter 29
    "One often rebuked who still digs in his heels\n"
    "  will break all at once, and nothing will mend him. (29:1)",

    "The more the righteous increase, the happier the people;\n"
    "  let a wicked man rule, and the people sigh. (29:2)",

    "Love wisdom and your father rejoices;\n"
    "  run with prostitutes and your fortune is gone. (29:3)",

    "A king who does justice makes the land stand firm,\n"
    "  but one who wrings out levies brings it down. (29:4)",

    "Heap smooth words on your neighbor,\n"
    "  and you spread a net where he must walk. (29:5)",

    "The wrong an evil man does becomes his trap,\n"
    "  while the righteous man has a glad song to sing. (29:6)",

    "The righteous attend to the plea of the poor;\n"
    "  the wicked do not understand it. (29:7)",

    "Scoffers blow on a town until it is ablaze,\n"
    "  but wise men make anger die down. (29:8)",

    "When a wise man and a fool go before the judge,\n"
    "  there is fury and laughter, and the matter never rests. (29:9)",

    "Men who love bloodshed hate the blameless\n"
    "  and hunt the upright to take their lives. (29:10)",

    "A fool lets every bit of his temper out,\n"
    "  but a wise man reins it in and quiets it. (29:11)",

    "A ruler with an ear for lies will have a court of scoundrels. (29:12)",

    "Poor man and oppressor cross paths,\n"
    "  and both of them see by the LORD's light. (29:13)",

    "Let a king give the poor honest judgment,\n"
    "  and his throne will stand firm for all time. (29:14)",

    "Rod and rebuke bring wisdom,\n"
    "  but a boy let run loose shames his mother. (29:15)",

    "More wicked men mean more wrongdoing,\n"
    "  but their fall will happen in full view of the righteous. (29:16)",

    "Keep your son in hand, and you will rest easy;\n"
    "  he will set a feast of delights before you. (29:17)",

    "When prophecy falls silent, a people runs riot,\n"
    "  but the one who holds to the law is a happy man. (29:18)",

    "A servant is not set right by talk alone;\n"
    "  he knows what you mean but gives no answer. (29:19)",

    "Have you seen a man who rushes to speak?\n"
    "  A fool's prospects are better than his. (29:20)",

    "Coddle a servant from boyhood up,\n"
    "  and at last he will put on airs. (29:21)",

    "Where there is an angry man, a quarrel starts;\n"
    "  a man of hot temper piles up offenses. (29:22)",

    "A man's pride is what lays him low;\n"
    "  the humble in spirit take hold of honor. (29:23)",

    "Split a thief's haul and you hate your own life;\n"
    "  charged on oath to speak, you still say nothing. (29:24)",

    "Dread of what people may do sets a trap,\n"
    "  but whoever trusts the LORD is lifted out of reach. (29:25)",

    "Many press to see the ruler's face,\n"
    "  but it is the LORD who decides a man's cause. (29:26)",

    "The unjust man disgusts the righteous,\n"
    "  and the man who walks straight disgusts the wicked. (29:27)",

    // Chapter 30
    "God's every word has been proven in the fire;\n"
    "  all who shelter in him find him a shield.\n"
    "  Add nothing of your own to his words,\n"
    "  or he will correct you, and your lie will come to light. (30:5-6)",

    "There are two things I ask of you;\n"
    "  do not keep them from me before I die:\n"
    "  drive lies and empty words away from me;\n"
    "  make me neither poor nor rich,\n"
    "  but feed me with my share of bread,\n"
    "  for with too much I might turn my back on you\n"
    "  and say, \"Who is the LORD?\"\n"
    "  or with too little I might steal\n"
    "  and bring shame on the name of my God.\n"
    "                        (30:7-9)",

    "Tell no tales on a servant to his master,\n"
    "  or his curse will stick, for the guilt is yours. (30:10)",

    "Some curse their father\n"
    "  and give their mother no blessing;\n"
    "  some are pure in their own eyes\n"
    "  with their filth still on them;\n"
    "  some hold their eyes so high,\n"
    "  their eyelids lifted so proudly;\n"
    "  some have swords for teeth\n"
    "  and knives for fangs,\n"
    "  to eat the poor off the earth\n"
    "  and the needy from among the human race. (30:11-14)",

    "An eye that laughs at a father\n"
    "  and shrugs off what a mother says:\n"
    "  the ravens of the ravine will tear it out,\n"
    "  and the vulture's brood will feed on it. (30:17)",

    "Three things leave me in wonder,\n"
    "  four I can never work out:\n"
    "  the path an eagle takes through the sky,\n"
    "  a snake's trail across a rock,\n"
    "  a ship's course through the heart of the sea,\n"
    "  and what passes between a man and a young woman.\n"
    "                        (30:18-19)",

    "If you have been a fool and puffed yourself up,\n"
    "  or if you have schemed, hold your hand over your mouth.\n"
    "  Squeeze milk and out comes butter,\n"
    "  squeeze the nose and out comes blood,\n"
    "  squeeze anger and out comes a fight. (30:32-33)",
};

static_assert(std::size(prov) == NUMPROV, "the table and its count disagree");

} // namespace proverb

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CNation</name>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Suède</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlande</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Russie</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>République tchèque</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovaquie</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Suisse</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norvège</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danemark</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lettonie</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Autriche</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Biélorussie</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazakhstan</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovénie</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italie</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Pologne</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hongrie</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Lituanie</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estonie</translation>
    </message>
    <message>
        <source>Great Britain</source>
        <translation>Grande-Bretagne</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japon</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Pays-Bas</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albanie</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algérie</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorre</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentine</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Arménie</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australie</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbaïdjan</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamas</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahreïn</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladesh</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbade</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgique</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Belize</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Bénin</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhoutan</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivie</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnie-Herzégovine</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brésil</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Brunei</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgarie</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Burundi</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Cambodge</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Cameroun</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Cap-Vert</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>République centrafricaine</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Tchad</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chili</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chine</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Colombie</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comores</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Congo</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Croatie</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Chypre</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominique</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>République dominicaine</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Timor oriental</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Équateur</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Égypte</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Salvador</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Guinée équatoriale</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Érythrée</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Éthiopie</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidji</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambie</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Géorgie</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Ghana</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grèce</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenade</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guinée</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Guinée-Bissau</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Guyana</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haïti</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Islande</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Inde</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonésie</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Iran</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlande</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israël</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Côte d&apos;Ivoire</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaïque</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordanie</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Koweït</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirghizistan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Liban</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesotho</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Libéria</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libye</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagascar</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaisie</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldives</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malte</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Îles Marshall</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritanie</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Maurice</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexique</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Micronésie</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldavie</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolie</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>Monténégro</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Maroc</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambique</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Birmanie</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibie</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>Nauru</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Népal</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nouvelle-Zélande</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nicaragua</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigeria</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Corée du Nord</translation>
    </message>
    <message>
        <source>North Macedonia</source>
        <translation>Macédoine du Nord</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Oman</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palaos</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papouasie-Nouvelle-Guinée</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Pérou</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Philippines</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Qatar</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Roumanie</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Sainte-Lucie</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>Saint-Marin</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arabie saoudite</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Sénégal</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Serbie</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychelles</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Sierra Leone</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapour</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Îles Salomon</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalie</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Afrique du Sud</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Corée du Sud</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Espagne</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Soudan</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Suriname</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Syrie</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taïwan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadjikistan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzanie</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thaïlande</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinité-et-Tobago</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisie</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turquie</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkménistan</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Ouganda</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Émirats arabes unis</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Ouzbékistan</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Viêt Nam</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Yémen</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambie</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabwe</translation>
    </message>
    <message>
        <source>The United States</source>
        <translation>États-Unis</translation>
    </message>
</context>
<context>
    <name>AddManagerDialog</name>
    <message>
        <source>Selected Human Manager:</source>
        <translation>Manager sélectionné :</translation>
    </message>
    <message>
        <source>PERSONAL INFO</source>
        <translation>INFORMATIONS PERSONNELLES</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom de famille</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Surnom</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationalité</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>TEAM &amp; PLAY MODE</source>
        <translation>ÉQUIPE ET MODE DE JEU</translation>
    </message>
    <message>
        <source>Play Mode</source>
        <translation>Mode de jeu</translation>
    </message>
    <message>
        <source>Play in Commissioner Mode</source>
        <translation>Jouer en mode commissaire</translation>
    </message>
    <message>
        <source>Cannot be fired</source>
        <translation>Ne peut pas être congédié</translation>
    </message>
    <message>
        <source>Blind Mode</source>
        <translation>Mode aveugle</translation>
    </message>
    <message>
        <source>Select Team</source>
        <translation>Choisir l&apos;équipe</translation>
    </message>
    <message>
        <source>Start Reputation</source>
        <translation>Réputation de départ</translation>
    </message>
    <message>
        <source>PASSWORD</source>
        <translation>MOT DE PASSE</translation>
    </message>
    <message>
        <source>Use Password for Login</source>
        <translation>Connexion par mot de passe</translation>
    </message>
    <message>
        <source>Use Password</source>
        <translation>Utiliser un mot de passe</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <source>ADD MANAGER</source>
        <translation>AJOUTER UN MANAGER</translation>
    </message>
    <message>
        <source>Start Unemployed</source>
        <translation>Commencer sans emploi</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>ACTIVE HUMAN MANAGERS</source>
        <translation>MANAGERS HUMAINS ACTIFS</translation>
    </message>
    <message>
        <source>no team</source>
        <translation>aucune équipe</translation>
    </message>
    <message>
        <source>Remove Manager</source>
        <translation>Retirer le manager</translation>
    </message>
    <message>
        <source>Enter a password twice, or untick Use Password.</source>
        <translation>Entrez le mot de passe deux fois ou décochez « Utiliser un mot de passe ».</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>Les deux mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <source>Expand the %1 in 2015</source>
        <translation>Agrandir la %1 en 2015</translation>
    </message>
    <message>
        <source>Prepare Players</source>
        <translation>Préparation des joueurs</translation>
    </message>
    <message>
        <source>Scouting Draft Class</source>
        <translation>Dépistage de la cuvée du repêchage</translation>
    </message>
    <message>
        <source>Calculate League Abilities</source>
        <translation>Calcul du niveau des ligues</translation>
    </message>
    <message>
        <source>Calculate Training</source>
        <translation>Calcul de l&apos;entraînement</translation>
    </message>
    <message>
        <source>Prepare Teams</source>
        <translation>Préparation des équipes</translation>
    </message>
    <message>
        <source>Scouting Players</source>
        <translation>Dépistage des joueurs</translation>
    </message>
    <message>
        <source>, commissioner)</source>
        <translation>, commissaire)</translation>
    </message>
</context>
<context>
    <name>AddRemoveGmDialog</name>
    <message>
        <source>ADD MANAGER</source>
        <translation>AJOUTER UN MANAGER</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FERMER</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>Select Team</source>
        <translation>Choisir l&apos;équipe</translation>
    </message>
    <message>
        <source>Start Unemployed</source>
        <translation>Commencer sans emploi</translation>
    </message>
    <message>
        <source>Create Scouting Reports</source>
        <translation>Création des rapports de dépistage</translation>
    </message>
</context>
<context>
    <name>AddScoutJobDialog</name>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>League</source>
        <translation>Ligue</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Min. Year</source>
        <translation>An min.</translation>
    </message>
    <message>
        <source>Max. Year</source>
        <translation>An max.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>Goalie</source>
        <translation>Gardien</translation>
    </message>
    <message>
        <source>Skater</source>
        <translation>Patineur</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Défenseurs</translation>
    </message>
    <message>
        <source>Forwards</source>
        <translation>Attaquants</translation>
    </message>
    <message>
        <source>Left Defender</source>
        <translation>Défenseur gauche</translation>
    </message>
    <message>
        <source>Right Defender</source>
        <translation>Défenseur droit</translation>
    </message>
    <message>
        <source>Left Wing</source>
        <translation>Ailier gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right Wing</source>
        <translation>Ailier droit</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Repêch.</translation>
    </message>
    <message>
        <source>Min. Ability</source>
        <translation>Talent min.</translation>
    </message>
    <message>
        <source>Max. Ability</source>
        <translation>Talent max.</translation>
    </message>
    <message>
        <source>Min. Potential</source>
        <translation>Potentiel min.</translation>
    </message>
    <message>
        <source>Max. Potential</source>
        <translation>Potentiel max.</translation>
    </message>
    <message>
        <source>Length of the Assignment</source>
        <translation>Durée de la mission</translation>
    </message>
    <message>
        <source>1 Week</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>%1 Weeks</source>
        <translation>%1 semaines</translation>
    </message>
    <message>
        <source>Report back every</source>
        <translation>Rapport toutes les</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>semaine</translation>
    </message>
    <message>
        <source>2 Weeks</source>
        <translation>2 semaines</translation>
    </message>
    <message>
        <source>4 Weeks</source>
        <translation>4 semaines</translation>
    </message>
    <message>
        <source>End of Assignment</source>
        <translation>Fin de la mission</translation>
    </message>
    <message>
        <source>REGION / LEAGUE / TEAM / DRAFT / SHORTLIST</source>
        <translation>ZONE / LIGUE / CLUB / ESPOIRS / LISTE DE SUIVI</translation>
    </message>
    <message>
        <source>Shortlist</source>
        <translation>Liste de suivi</translation>
    </message>
    <message>
        <source>Free Agents</source>
        <translation>Agents libres</translation>
    </message>
    <message>
        <source>SCOUTING PRIORITIES</source>
        <translation>OBJECTIFS DE LA MISSION</translation>
    </message>
    <message>
        <source>Use Range By Birth Year</source>
        <translation>Filtrer par année de naissance</translation>
    </message>
    <message>
        <source>Use Position</source>
        <translation>Filtrer par position</translation>
    </message>
    <message>
        <source>Use Draft Eligibility</source>
        <translation>Admissibilité au repêchage</translation>
    </message>
    <message>
        <source>Rights Available</source>
        <translation>Droits disponibles</translation>
    </message>
    <message>
        <source>Do not include foreign players</source>
        <translation>Sans joueurs étrangers</translation>
    </message>
    <message>
        <source>Scout for Ability</source>
        <translation>Dépister le talent</translation>
    </message>
    <message>
        <source>Scout for Potential</source>
        <translation>Dépister le potentiel</translation>
    </message>
    <message>
        <source>Scout for Quality</source>
        <translation>Viser la qualité</translation>
    </message>
    <message>
        <source>Scout for Quantity</source>
        <translation>Viser la quantité</translation>
    </message>
    <message>
        <source>ASSINGMENT LENGTH</source>
        <translation>LONGUEUR DE LA MISSION</translation>
    </message>
</context>
<context>
    <name>ApplyForJobScreen</name>
    <message>
        <source>OFFER CONTRACT</source>
        <translation>OFFRE</translation>
    </message>
    <message>
        <source>TEAM INFO</source>
        <translation>INFOS SUR L&apos;ÉQUIPE</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>League</source>
        <translation>Ligue</translation>
    </message>
    <message>
        <source>Nation</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Team Owner</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>Patience</source>
        <translation>Patience</translation>
    </message>
    <message>
        <source>Season Objective</source>
        <translation>Objectif de la saison</translation>
    </message>
    <message>
        <source>Payroll Budget</source>
        <translation>Budget salarial</translation>
    </message>
    <message>
        <source>Current Payroll</source>
        <translation>Masse salariale actuelle</translation>
    </message>
    <message>
        <source>Payroll (Active Roster)</source>
        <translation>Masse salariale (alignement actif)</translation>
    </message>
    <message>
        <source>Salary Cap</source>
        <translation>Plafond salarial</translation>
    </message>
    <message>
        <source>Money Spare</source>
        <translation>Argent disponible</translation>
    </message>
    <message>
        <source>Negotiation Mood: </source>
        <translation>Humeur : </translation>
    </message>
    <message>
        <source>Contract Demand</source>
        <translation>Exigences contractuelles</translation>
    </message>
    <message>
        <source>Contract Type</source>
        <translation>Type de contrat</translation>
    </message>
    <message>
        <source>Standard GM Contract</source>
        <translation>Contrat standard de DG</translation>
    </message>
    <message>
        <source>No Salary Cap</source>
        <translation>Aucun plafond salarial</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1 :</translation>
    </message>
    <message>
        <source>ACCEPT OFFER</source>
        <translation>ACCEPTER L&apos;OFFRE</translation>
    </message>
    <message>
        <source>ASK FOR RESPONSE</source>
        <translation>RELANCER</translation>
    </message>
    <message>
        <source>MEET DEMAND</source>
        <translation>ACCEPTER</translation>
    </message>
    <message>
        <source>Create Scouting Reports</source>
        <translation>Création des rapports de dépistage</translation>
    </message>
</context>
<context>
    <name>BaseDialog</name>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>AIDE</translation>
    </message>
</context>
<context>
    <name>BaseScreen</name>
    <message>
        <source>Load Injuries</source>
        <translation>Chargement des blessures</translation>
    </message>
    <message>
        <source>Load Text Engine</source>
        <translation>Chargement des textes</translation>
    </message>
    <message>
        <source>Create Database</source>
        <translation>Création de la base de données</translation>
    </message>
    <message>
        <source>Old Database Version!</source>
        <translation>Ancienne version de la base !</translation>
    </message>
    <message>
        <source>This save is from an old version. Please start a new game.</source>
        <translation>Cette sauvegarde provient d&apos;une ancienne version. Veuillez commencer une nouvelle partie.</translation>
    </message>
    <message>
        <source>%1 Assignment</source>
        <translation>Mission : %1</translation>
    </message>
    <message>
        <source>Select General Manager</source>
        <translation>Choisir le directeur général</translation>
    </message>
    <message>
        <source>Manage Human GMs</source>
        <translation>Gérer les DG humains</translation>
    </message>
    <message>
        <source>Auto-play to date</source>
        <translation>Jouer jusqu&apos;à une date</translation>
    </message>
    <message>
        <source>Select Target Date</source>
        <translation>Choisir la date</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTRE</translation>
    </message>
    <message>
        <source>Set Up Your Manager</source>
        <translation>Créez votre manager</translation>
    </message>
    <message>
        <source>Select Playable Leagues</source>
        <translation>Choisir les ligues jouables</translation>
    </message>
    <message>
        <source>Start a Historical Game</source>
        <translation>Commencer une partie historique</translation>
    </message>
    <message>
        <source>Start a Fictional Game</source>
        <translation>Commencer une partie fictive</translation>
    </message>
    <message>
        <source>Something went wrong. The log &quot;crash_report.txt&quot; tells what.</source>
        <translation>Une erreur s&apos;est produite. Le journal « crash_report.txt » indique laquelle.</translation>
    </message>
    <message>
        <source>Manage Online League</source>
        <translation>Gérer la ligue en ligne</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Quit Program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the program?</source>
        <translation>Voulez-vous vraiment quitter le programme ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Do you want to Expand the %1?</source>
        <translation>Voulez-vous agrandir la %1 ?</translation>
    </message>
    <message>
        <source>Save Game as a Quickstart Game</source>
        <translation>Enregistrer en démarrage rapide</translation>
    </message>
    <message>
        <source>Save Game as ...</source>
        <translation>Enregistrer la partie sous ...</translation>
    </message>
    <message>
        <source>Load a Quickstart Game</source>
        <translation>Charger un démarrage rapide</translation>
    </message>
    <message>
        <source>Microblog</source>
        <translation>Microblog</translation>
    </message>
    <message>
        <source>No web browser could be opened. Open this page yourself to let the game post for you:
%1</source>
        <translation>Aucun navigateur n&apos;a pu être ouvert. Ouvrez vous-même cette page pour autoriser le jeu à publier pour vous :
%1</translation>
    </message>
</context>
<context>
    <name>BoardConfidenceScreen</name>
    <message>
        <source>PROFILE</source>
        <translation>PROFIL</translation>
    </message>
    <message>
        <source>YOUR CONTRACT</source>
        <translation>VOTRE CONTRAT</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>Salaire</translation>
    </message>
    <message>
        <source>Contract Expiry</source>
        <translation>Fin du contrat</translation>
    </message>
    <message>
        <source>TEAMOWNER</source>
        <translation>PROPRIÉTAIRE</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>City of Birth</source>
        <translation>Ville de naissance</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationalité</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>Reputation</source>
        <translation>Réputation</translation>
    </message>
    <message>
        <source>Patience</source>
        <translation>Patience</translation>
    </message>
    <message>
        <source>JOB SECURITY</source>
        <translation>SÉCURITÉ D&apos;EMPLOI</translation>
    </message>
    <message>
        <source>Season Objective</source>
        <translation>Objectif de la saison</translation>
    </message>
    <message>
        <source>Job Security</source>
        <translation>Sécurité d&apos;emploi</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>BoxScoreBox</name>
    <message>
        <source>VISITOR</source>
        <translation>VISITEURS</translation>
    </message>
    <message>
        <source>PENALTY</source>
        <translation>PÉNALITÉ</translation>
    </message>
    <message>
        <source>SHOTS</source>
        <translation>TIRS</translation>
    </message>
    <message>
        <source>ON GOAL</source>
        <translation>AU BUT</translation>
    </message>
    <message>
        <source>PERIOD</source>
        <translation>PÉRIODE</translation>
    </message>
    <message>
        <source>HOME</source>
        <translation>DOMICILE</translation>
    </message>
</context>
<context>
    <name>BoxscorePage</name>
    <message>
        <source>PP</source>
        <translation>AN</translation>
    </message>
    <message>
        <source>SH</source>
        <translation>DN</translation>
    </message>
    <message>
        <source>ES</source>
        <translation>ÉG</translation>
    </message>
    <message>
        <source> (%1, %2 Minutes)</source>
        <translation> (%1, %2 minutes)</translation>
    </message>
</context>
<context>
    <name>CArena</name>
    <message>
        <source>Very Poor</source>
        <translation>Très faible</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Very Good</source>
        <translation>Très bon</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excellent</translation>
    </message>
</context>
<context>
    <name>CContract</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Entry Level</source>
        <translation>Contrat d&apos;entrée</translation>
    </message>
    <message>
        <source>Junior</source>
        <translation>Junior</translation>
    </message>
    <message>
        <source>Tryout</source>
        <translation>Essai</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>CHelper</name>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Jan.</source>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb.</source>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar.</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr.</source>
        <translation>avr.</translation>
    </message>
    <message>
        <source>Jun.</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul.</source>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug.</source>
        <translation>août</translation>
    </message>
    <message>
        <source>Sep.</source>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct.</source>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov.</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec.</source>
        <translation>déc.</translation>
    </message>
    <message>
        <source>Very Small</source>
        <translation>Très petit</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Very Big</source>
        <translation>Très grand</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Immense</translation>
    </message>
    <message>
        <source>Disloyal</source>
        <translation>Infidèle</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Loyal</source>
        <translation>Fidèle</translation>
    </message>
    <message>
        <source>Very Loyal</source>
        <translation>Très fidèle</translation>
    </message>
    <message>
        <source>Fanatic</source>
        <translation>Fanatique</translation>
    </message>
    <message>
        <source>Key Player</source>
        <translation>Joueur clé</translation>
    </message>
    <message>
        <source>Core Player</source>
        <translation>Joueur de base</translation>
    </message>
    <message>
        <source>Normal Player</source>
        <translation>Joueur régulier</translation>
    </message>
    <message>
        <source>Backup Player</source>
        <translation>Réserviste</translation>
    </message>
    <message>
        <source>Top Prospect</source>
        <translation>Espoir de premier plan</translation>
    </message>
    <message>
        <source>Decent Young Player</source>
        <translation>Jeune joueur prometteur</translation>
    </message>
    <message>
        <source>Not Needed</source>
        <translation>Pas nécessaire</translation>
    </message>
    <message>
        <source>No Team</source>
        <translation>Aucune équipe</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Off. Skill</source>
        <translation>Habil. off.</translation>
    </message>
    <message>
        <source>Off. Mental</source>
        <translation>Mental off.</translation>
    </message>
    <message>
        <source>Def. Skill</source>
        <translation>Habil. déf.</translation>
    </message>
    <message>
        <source>Def. Mental</source>
        <translation>Mental déf.</translation>
    </message>
    <message>
        <source>G. Skill</source>
        <translation>G. habileté</translation>
    </message>
    <message>
        <source>G. Mental</source>
        <translation>G. mental</translation>
    </message>
    <message>
        <source>Phy. Skating</source>
        <translation>Phy. patinage</translation>
    </message>
    <message>
        <source>Phy. Non-Skating</source>
        <translation>Phy. hors patin</translation>
    </message>
    <message>
        <source>New Pos. LD</source>
        <translation>Nouv. pos. DG</translation>
    </message>
    <message>
        <source>New Pos. RD</source>
        <translation>Nouv. pos. DD</translation>
    </message>
    <message>
        <source>New Pos. LW</source>
        <translation>Nouv. pos. AG</translation>
    </message>
    <message>
        <source>New Pos. C</source>
        <translation>Nouv. pos. C</translation>
    </message>
    <message>
        <source>New Pos. RW</source>
        <translation>Nouv. pos. AD</translation>
    </message>
    <message>
        <source>Greenhorn</source>
        <translation>Blanc-bec</translation>
    </message>
    <message>
        <source>Very Inexperienced</source>
        <translation>Très inexpérimenté</translation>
    </message>
    <message>
        <source>Still Inexperienced</source>
        <translation>Encore inexpérimenté</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Mauvais</translation>
    </message>
    <message>
        <source>Below Average</source>
        <translation>Sous la moyenne</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Solide</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Very Good</source>
        <translation>Très bon</translation>
    </message>
    <message>
        <source>Great</source>
        <translation>Remarquable</translation>
    </message>
    <message>
        <source>Very Poor</source>
        <translation>Très faible</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Above Average</source>
        <translation>Supérieur</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>ST.</source>
        <translation>ST.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>NAT</source>
        <translation>NAT</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationalité</translation>
    </message>
    <message>
        <source>HAP</source>
        <translation>BON</translation>
    </message>
    <message>
        <source>Happiness</source>
        <translation>Satisfaction</translation>
    </message>
    <message>
        <source>AGE</source>
        <translation>ÂGE</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>FIT.</source>
        <translation>FOR.</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>SHTS</source>
        <translation>TIRS</translation>
    </message>
    <message>
        <source>Shoots / Catches</source>
        <translation>Lance / Attrape</translation>
    </message>
    <message>
        <source>CON.</source>
        <translation>CTR.</translation>
    </message>
    <message>
        <source>Contracted To</source>
        <translation>Sous contrat avec</translation>
    </message>
    <message>
        <source>LENGTH</source>
        <translation>DURÉE</translation>
    </message>
    <message>
        <source>Contract: Length</source>
        <translation>Contrat : durée</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>VALEUR</translation>
    </message>
    <message>
        <source>Contract: Average Value</source>
        <translation>Contrat : valeur moyenne</translation>
    </message>
    <message>
        <source>WAIV</source>
        <translation>BALL</translation>
    </message>
    <message>
        <source>Waiver Eligible</source>
        <translation>Soumis au ballottage</translation>
    </message>
    <message>
        <source>ABILITY</source>
        <translation>TALENT</translation>
    </message>
    <message>
        <source>Ability (e: not scouted -&gt; a: accurately scouted)</source>
        <translation>Talent (e : non observé à a : observé avec précision)</translation>
    </message>
    <message>
        <source>POTENTIAL</source>
        <translation>POTENTIEL</translation>
    </message>
    <message>
        <source>Potential (e: not scouted -&gt; a: accurately scouted)</source>
        <translation>Potentiel (e : non observé à a : observé avec précision)</translation>
    </message>
    <message>
        <source>PR. ROLE</source>
        <translation>RÔLE PR.</translation>
    </message>
    <message>
        <source>Promised Team Role</source>
        <translation>Rôle promis dans l&apos;équipe</translation>
    </message>
    <message>
        <source>CTR</source>
        <translation>CPT</translation>
    </message>
    <message>
        <source>Injury Reservelist Counter</source>
        <translation>Compteur blessés</translation>
    </message>
    <message>
        <source>SKA</source>
        <translation>PAT</translation>
    </message>
    <message>
        <source>Skating</source>
        <translation>Patinage</translation>
    </message>
    <message>
        <source>SHO</source>
        <translation>TIR</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Tir</translation>
    </message>
    <message>
        <source>PUC</source>
        <translation>MAN</translation>
    </message>
    <message>
        <source>Puckhandling</source>
        <translation>Maniement de la rondelle</translation>
    </message>
    <message>
        <source>PLA</source>
        <translation>JEU</translation>
    </message>
    <message>
        <source>Playmaking</source>
        <translation>Construction du jeu</translation>
    </message>
    <message>
        <source>DEF</source>
        <translation>DÉF</translation>
    </message>
    <message>
        <source>Defending</source>
        <translation>Défense</translation>
    </message>
    <message>
        <source>FAC</source>
        <translation>MJ</translation>
    </message>
    <message>
        <source>Faceoffs</source>
        <translation>Mises en jeu</translation>
    </message>
    <message>
        <source>PHY</source>
        <translation>PHY</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Physique</translation>
    </message>
    <message>
        <source>FIG</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Fighting</source>
        <translation>Combat</translation>
    </message>
    <message>
        <source>CON</source>
        <translation>CON</translation>
    </message>
    <message>
        <source>Conditioning</source>
        <translation>Condition physique</translation>
    </message>
    <message>
        <source>CHA</source>
        <translation>CAR</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Caractère</translation>
    </message>
    <message>
        <source>HOS</source>
        <translation>SEN</translation>
    </message>
    <message>
        <source>Hockey Sense</source>
        <translation>Sens du hockey</translation>
    </message>
    <message>
        <source>GSKA</source>
        <translation>GPAT</translation>
    </message>
    <message>
        <source>Goalie Skating</source>
        <translation>Gardien : patinage</translation>
    </message>
    <message>
        <source>GTEC</source>
        <translation>GTEC</translation>
    </message>
    <message>
        <source>Goalie Technique</source>
        <translation>Gardien : technique</translation>
    </message>
    <message>
        <source>GPOS</source>
        <translation>GPOS</translation>
    </message>
    <message>
        <source>Goalie Positioning</source>
        <translation>Gardien : positionnement</translation>
    </message>
    <message>
        <source>GREF</source>
        <translation>GRÉF</translation>
    </message>
    <message>
        <source>Goalie Reflexes</source>
        <translation>Gardien : réflexes</translation>
    </message>
    <message>
        <source>GREB</source>
        <translation>GRET</translation>
    </message>
    <message>
        <source>Goalie Rebounds</source>
        <translation>Gardien : retours</translation>
    </message>
    <message>
        <source>GHIS</source>
        <translation>GTHA</translation>
    </message>
    <message>
        <source>Goalie High Shots</source>
        <translation>Gardien : tirs hauts</translation>
    </message>
    <message>
        <source>GLOS</source>
        <translation>GTBA</translation>
    </message>
    <message>
        <source>Goalie Low Shots</source>
        <translation>Gardien : tirs bas</translation>
    </message>
    <message>
        <source>GCON</source>
        <translation>GCON</translation>
    </message>
    <message>
        <source>Goalie Conditioning</source>
        <translation>Gardien : condition physique</translation>
    </message>
    <message>
        <source>GCHA</source>
        <translation>GCAR</translation>
    </message>
    <message>
        <source>Goalie Character</source>
        <translation>Gardien : caractère</translation>
    </message>
    <message>
        <source>AGG</source>
        <translation>AGR</translation>
    </message>
    <message>
        <source>Aggression</source>
        <translation>Agressivité</translation>
    </message>
    <message>
        <source>BRA</source>
        <translation>COU</translation>
    </message>
    <message>
        <source>Bravery</source>
        <translation>Courage</translation>
    </message>
    <message>
        <source>DET</source>
        <translation>DÉT</translation>
    </message>
    <message>
        <source>Determination</source>
        <translation>Détermination</translation>
    </message>
    <message>
        <source>TPL</source>
        <translation>ÉQU</translation>
    </message>
    <message>
        <source>Teamplayer</source>
        <translation>Esprit d&apos;équipe</translation>
    </message>
    <message>
        <source>LEA</source>
        <translation>LEA</translation>
    </message>
    <message>
        <source>Leadership</source>
        <translation>Leadership</translation>
    </message>
    <message>
        <source>TEM</source>
        <translation>TEM</translation>
    </message>
    <message>
        <source>Temperament</source>
        <translation>Tempérament</translation>
    </message>
    <message>
        <source>AMB</source>
        <translation>AMB</translation>
    </message>
    <message>
        <source>Ambition</source>
        <translation>Ambition</translation>
    </message>
    <message>
        <source>ACC</source>
        <translation>ACC</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>AGI</source>
        <translation>AGI</translation>
    </message>
    <message>
        <source>Agility</source>
        <translation>Agilité</translation>
    </message>
    <message>
        <source>BAL</source>
        <translation>ÉQL</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>SPE</source>
        <translation>VIT</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>STA</source>
        <translation>END</translation>
    </message>
    <message>
        <source>Stamina</source>
        <translation>Endurance</translation>
    </message>
    <message>
        <source>STR</source>
        <translation>FOR</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>SCR</source>
        <translation>ÉCR</translation>
    </message>
    <message>
        <source>Screening</source>
        <translation>Écran devant le gardien</translation>
    </message>
    <message>
        <source>GOP</source>
        <translation>DÉM</translation>
    </message>
    <message>
        <source>Getting Open</source>
        <translation>Démarquage</translation>
    </message>
    <message>
        <source>PAS</source>
        <translation>PAS</translation>
    </message>
    <message>
        <source>Passing</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>SAC</source>
        <translation>PRÉ</translation>
    </message>
    <message>
        <source>Shooting Accuracy</source>
        <translation>Précision des tirs</translation>
    </message>
    <message>
        <source>SRA</source>
        <translation>POR</translation>
    </message>
    <message>
        <source>Shhoting Range</source>
        <translation>Portée des tirs</translation>
    </message>
    <message>
        <source>ORE</source>
        <translation>LOF</translation>
    </message>
    <message>
        <source>Offensive Read</source>
        <translation>Lecture offensive</translation>
    </message>
    <message>
        <source>CHE</source>
        <translation>ÉCH</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Mise en échec</translation>
    </message>
    <message>
        <source>HIT</source>
        <translation>COR</translation>
    </message>
    <message>
        <source>HITTING</source>
        <translation>MISES EN ÉCHEC</translation>
    </message>
    <message>
        <source>SBL</source>
        <translation>BLO</translation>
    </message>
    <message>
        <source>Shot Blocking</source>
        <translation>Blocage des tirs</translation>
    </message>
    <message>
        <source>PCH</source>
        <translation>HAR</translation>
    </message>
    <message>
        <source>Pokechecking</source>
        <translation>Harponnage de la rondelle</translation>
    </message>
    <message>
        <source>DRE</source>
        <translation>LDÉ</translation>
    </message>
    <message>
        <source>Defensive Read</source>
        <translation>Lecture défensive</translation>
    </message>
    <message>
        <source>GPAS</source>
        <translation>GPAS</translation>
    </message>
    <message>
        <source>Goalie Passing</source>
        <translation>Gardien : passes</translation>
    </message>
    <message>
        <source>GPOK</source>
        <translation>GHAR</translation>
    </message>
    <message>
        <source>Goalie Pokechecking</source>
        <translation>Gardien : harponnage</translation>
    </message>
    <message>
        <source>GBLO</source>
        <translation>GBOU</translation>
    </message>
    <message>
        <source>Goalie Blocker</source>
        <translation>Gardien : bouclier</translation>
    </message>
    <message>
        <source>GGLO</source>
        <translation>GMIT</translation>
    </message>
    <message>
        <source>Goalie Glove</source>
        <translation>Gardien : mitaine</translation>
    </message>
    <message>
        <source>GREC</source>
        <translation>GRÉC</translation>
    </message>
    <message>
        <source>Goalie Recovery</source>
        <translation>Gardien : récupération</translation>
    </message>
    <message>
        <source>GPUC</source>
        <translation>GMAN</translation>
    </message>
    <message>
        <source>Goalie Puckhandling</source>
        <translation>Gardien : maniement de la rondelle</translation>
    </message>
    <message>
        <source>GLSH</source>
        <translation>GTBS</translation>
    </message>
    <message>
        <source>GMEN</source>
        <translation>GMEN</translation>
    </message>
    <message>
        <source>Goalie Mental Toughness</source>
        <translation>Gardien : force mentale</translation>
    </message>
    <message>
        <source>GSTA</source>
        <translation>GEND</translation>
    </message>
    <message>
        <source>Goalie Stamina</source>
        <translation>Gardien : endurance</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>PJ</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>G</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Buts</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Assists</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>P</source>
        <translation>PTS</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>+/-</source>
        <translation>+/-</translation>
    </message>
    <message>
        <source>Plus/Minus</source>
        <translation>Différentiel</translation>
    </message>
    <message>
        <source>PIM</source>
        <translation>PUN</translation>
    </message>
    <message>
        <source>Penalty Minutes</source>
        <translation>Minutes de pénalité</translation>
    </message>
    <message>
        <source>PPG</source>
        <translation>BAN</translation>
    </message>
    <message>
        <source>Powerplay Goals</source>
        <translation>Buts en AN</translation>
    </message>
    <message>
        <source>PPP</source>
        <translation>PAN</translation>
    </message>
    <message>
        <source>Powerplay Points</source>
        <translation>Points en avantage numérique</translation>
    </message>
    <message>
        <source>SHG</source>
        <translation>BDN</translation>
    </message>
    <message>
        <source>Shorthanded Goals</source>
        <translation>Buts en DN</translation>
    </message>
    <message>
        <source>SHP</source>
        <translation>PDN</translation>
    </message>
    <message>
        <source>Shorthanded Points</source>
        <translation>Points en désavantage numérique</translation>
    </message>
    <message>
        <source>GvA</source>
        <translation>REV</translation>
    </message>
    <message>
        <source>Giveaways</source>
        <translation>Revirements</translation>
    </message>
    <message>
        <source>TkA</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>Takeaways</source>
        <translation>Récupérations</translation>
    </message>
    <message>
        <source>FO</source>
        <translation>MJ</translation>
    </message>
    <message>
        <source>FOW</source>
        <translation>MJG</translation>
    </message>
    <message>
        <source>Faceoffs Won</source>
        <translation>Mises en jeu gagnées</translation>
    </message>
    <message>
        <source>FOL</source>
        <translation>MJP</translation>
    </message>
    <message>
        <source>Faceoffs Lost</source>
        <translation>Mises en jeu perdues</translation>
    </message>
    <message>
        <source>FO%</source>
        <translation>%MJ</translation>
    </message>
    <message>
        <source>Faceoff Percentage</source>
        <translation>Pourcentage aux mises en jeu</translation>
    </message>
    <message>
        <source>S</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Shots</source>
        <translation>Tirs</translation>
    </message>
    <message>
        <source>S%</source>
        <translation>%T</translation>
    </message>
    <message>
        <source>Shots Percentage</source>
        <translation>Pourcentage de tirs</translation>
    </message>
    <message>
        <source>SB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>Shots Blocked</source>
        <translation>Tirs bloqués</translation>
    </message>
    <message>
        <source>SHF</source>
        <translation>PRÉ</translation>
    </message>
    <message>
        <source>Shifts</source>
        <translation>Présences</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Mises en échec</translation>
    </message>
    <message>
        <source>F</source>
        <translation>BAG</translation>
    </message>
    <message>
        <source>Fights</source>
        <translation>Combats</translation>
    </message>
    <message>
        <source>FW</source>
        <translation>BAGG</translation>
    </message>
    <message>
        <source>Fights Won</source>
        <translation>Combats gagnés</translation>
    </message>
    <message>
        <source>Stars</source>
        <translation>Étoiles</translation>
    </message>
    <message>
        <source>FG</source>
        <translation>PB</translation>
    </message>
    <message>
        <source>First Goals</source>
        <translation>Premiers buts</translation>
    </message>
    <message>
        <source>GWG</source>
        <translation>BG</translation>
    </message>
    <message>
        <source>Game Winning goals</source>
        <translation>Buts gagnants</translation>
    </message>
    <message>
        <source>GTG</source>
        <translation>BÉ</translation>
    </message>
    <message>
        <source>Game Tying Goals</source>
        <translation>Buts égalisateurs</translation>
    </message>
    <message>
        <source>SOG</source>
        <translation>BTB</translation>
    </message>
    <message>
        <source>Shootout Goals</source>
        <translation>Buts en fusillade</translation>
    </message>
    <message>
        <source>TOIES</source>
        <translation>TG ÉG</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>ÉG</translation>
    </message>
    <message>
        <source>Time On Ice Even Strength</source>
        <translation>Temps de glace à forces égales</translation>
    </message>
    <message>
        <source>TOIPP</source>
        <translation>TG AN</translation>
    </message>
    <message>
        <source>PP</source>
        <translation>AN</translation>
    </message>
    <message>
        <source>Time On Ice Powerplay</source>
        <translation>Temps de glace en avantage numérique</translation>
    </message>
    <message>
        <source>TOISH</source>
        <translation>TG DN</translation>
    </message>
    <message>
        <source>SH</source>
        <translation>DN</translation>
    </message>
    <message>
        <source>Time On Ice Shorthanded</source>
        <translation>Temps de glace en désavantage numérique</translation>
    </message>
    <message>
        <source>ATOI</source>
        <translation>TG MOY</translation>
    </message>
    <message>
        <source>Average Time On Ice</source>
        <translation>Temps de glace moyen</translation>
    </message>
    <message>
        <source>TOT</source>
        <translation>TOT</translation>
    </message>
    <message>
        <source>Total Time On Ice</source>
        <translation>Temps de glace total</translation>
    </message>
    <message>
        <source>W</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Victoires</translation>
    </message>
    <message>
        <source>L</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Défaites</translation>
    </message>
    <message>
        <source>OT</source>
        <translation>DP</translation>
    </message>
    <message>
        <source>Ties / Overtime Losses</source>
        <translation>Nuls / défaites en prolongation</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>TC</translation>
    </message>
    <message>
        <source>Shots Against</source>
        <translation>Tirs contre</translation>
    </message>
    <message>
        <source>GA</source>
        <translation>BC</translation>
    </message>
    <message>
        <source>Goals Against</source>
        <translation>Buts encaissés</translation>
    </message>
    <message>
        <source>GAA</source>
        <translation>MOY</translation>
    </message>
    <message>
        <source>Goals Against Average</source>
        <translation>Moyenne de buts alloués</translation>
    </message>
    <message>
        <source>SO</source>
        <translation>BL</translation>
    </message>
    <message>
        <source>Shutouts</source>
        <translation>Blanchissages</translation>
    </message>
    <message>
        <source>SV</source>
        <translation>ARR</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Arrêts</translation>
    </message>
    <message>
        <source>SV%</source>
        <translation>%ARR</translation>
    </message>
    <message>
        <source>Save Percentage</source>
        <translation>Pourcentage d&apos;arrêts</translation>
    </message>
    <message>
        <source>TOI</source>
        <translation>TG</translation>
    </message>
    <message>
        <source>Time On Ice</source>
        <translation>Temps de glace</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>Contract Type</source>
        <translation>Type de contrat</translation>
    </message>
    <message>
        <source>TERM. CL.</source>
        <translation>CL. RÉS.</translation>
    </message>
    <message>
        <source>Termination Clause</source>
        <translation>Clause de résiliation</translation>
    </message>
    <message>
        <source>MINOR OPT.</source>
        <translation>OPT. MIN.</translation>
    </message>
    <message>
        <source>Minor Option</source>
        <translation>Option mineure</translation>
    </message>
    <message>
        <source>BON. GP</source>
        <translation>PRIME PJ</translation>
    </message>
    <message>
        <source>Contract Bonus: Games Played</source>
        <translation>Prime : parties jouées</translation>
    </message>
    <message>
        <source>BON. G</source>
        <translation>PRIME B</translation>
    </message>
    <message>
        <source>Contract Bonus: Goals</source>
        <translation>Prime : buts</translation>
    </message>
    <message>
        <source>BON. P</source>
        <translation>PRIME P</translation>
    </message>
    <message>
        <source>Contract Bonus: Points</source>
        <translation>Prime : points</translation>
    </message>
    <message>
        <source>DAYS</source>
        <translation>JOURS</translation>
    </message>
    <message>
        <source>Days Until Recovery</source>
        <translation>Jours avant le rétablissement</translation>
    </message>
    <message>
        <source>DTD%</source>
        <translation>%QQ</translation>
    </message>
    <message>
        <source>Day-To-Day Percentage</source>
        <translation>Pourcentage au jour le jour</translation>
    </message>
    <message>
        <source>INJURY</source>
        <translation>BLESSURE</translation>
    </message>
    <message>
        <source>Injury Name</source>
        <translation>Blessure</translation>
    </message>
    <message>
        <source>BODY PART</source>
        <translation>PARTIE DU CORPS</translation>
    </message>
    <message>
        <source>Body Part</source>
        <translation>Partie du corps</translation>
    </message>
    <message>
        <source>MIN DAYS</source>
        <translation>JOURS MIN.</translation>
    </message>
    <message>
        <source>Minimum Days Until Recovery</source>
        <translation>Jours minimum avant le rétablissement</translation>
    </message>
    <message>
        <source>MAX DAYS</source>
        <translation>JOURS MAX.</translation>
    </message>
    <message>
        <source>Maximum Days Until recovery</source>
        <translation>Jours maximum avant le rétablissement</translation>
    </message>
    <message>
        <source>Phyiscal</source>
        <translation>Physique</translation>
    </message>
    <message>
        <source>Physical Development</source>
        <translation>Progression physique</translation>
    </message>
    <message>
        <source>Offense</source>
        <translation>Attaque</translation>
    </message>
    <message>
        <source>Offensive Development</source>
        <translation>Progression offensive</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Défenseurs</translation>
    </message>
    <message>
        <source>Defensive Development</source>
        <translation>Progression défensive</translation>
    </message>
    <message>
        <source>Shooting Development</source>
        <translation>Progression au tir</translation>
    </message>
    <message>
        <source>Technique</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>Tchnical Development</source>
        <translation>Progression technique</translation>
    </message>
    <message>
        <source>Tactic</source>
        <translation>Tactique</translation>
    </message>
    <message>
        <source>Tactical Development</source>
        <translation>Progression tactique</translation>
    </message>
    <message>
        <source>Goalie Phy.</source>
        <translation>Gardien phy.</translation>
    </message>
    <message>
        <source>Goalie Physical Development</source>
        <translation>Gardien : progression physique</translation>
    </message>
    <message>
        <source>Goalie Tec.</source>
        <translation>Gardien tech.</translation>
    </message>
    <message>
        <source>Goalie Technical Development</source>
        <translation>Gardien : progression technique</translation>
    </message>
    <message>
        <source>SIGNABILITY</source>
        <translation>ENGAGEABLE</translation>
    </message>
    <message>
        <source>Signability</source>
        <translation>Possibilité de signature</translation>
    </message>
    <message>
        <source>PICK</source>
        <translation>CH.</translation>
    </message>
    <message>
        <source>Draft Pick</source>
        <translation>Choix au repêchage</translation>
    </message>
    <message>
        <source>OVER</source>
        <translation>GÉN.</translation>
    </message>
    <message>
        <source>Overall Draft Pick</source>
        <translation>Rang au repêchage</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>NEXT GAMES</source>
        <translation>À VENIR</translation>
    </message>
    <message>
        <source>Next Games</source>
        <translation>Prochains matchs</translation>
    </message>
    <message>
        <source>HOME TEAM</source>
        <translation>LOCAUX</translation>
    </message>
    <message>
        <source>Home Team</source>
        <translation>Équipe locale</translation>
    </message>
    <message>
        <source>AWAY TEAM</source>
        <translation>VISITEURS</translation>
    </message>
    <message>
        <source>Away Team</source>
        <translation>Équipe visiteuse</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>POINTAGE</translation>
    </message>
    <message>
        <source>Game Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Current Job</source>
        <translation>Mission en cours</translation>
    </message>
    <message>
        <source>Current Scouting Job</source>
        <translation>Mission de dépistage en cours</translation>
    </message>
    <message>
        <source>Evaluate Ability</source>
        <translation>Évaluer le talent</translation>
    </message>
    <message>
        <source>Evaluate Player Abilities</source>
        <translation>Évaluer le talent des joueurs</translation>
    </message>
    <message>
        <source>EV. ABILITY</source>
        <translation>ÉVAL. TALENT</translation>
    </message>
    <message>
        <source>Evaluate Potential</source>
        <translation>Évaluer le potentiel</translation>
    </message>
    <message>
        <source>Evaluate Player Potential</source>
        <translation>Évaluer le potentiel des joueurs</translation>
    </message>
    <message>
        <source>EV. POTENTIAL</source>
        <translation>ÉVAL. POTENTIEL</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Efficacité</translation>
    </message>
    <message>
        <source>Scouting Efficiency</source>
        <translation>Efficacité du dépistage</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Relations</translation>
    </message>
    <message>
        <source>Scouting Connections</source>
        <translation>Contacts de dépistage</translation>
    </message>
    <message>
        <source>PROGRESS</source>
        <translation>PROGRÈS</translation>
    </message>
    <message>
        <source>Scouting Progress</source>
        <translation>Avancement du dépistage</translation>
    </message>
    <message>
        <source>JOB</source>
        <translation>POSTE</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>SALARY</source>
        <translation>SALAIRE</translation>
    </message>
    <message>
        <source>Current Salary</source>
        <translation>Salaire actuel</translation>
    </message>
    <message>
        <source>DEMAND</source>
        <translation>DEMANDE</translation>
    </message>
    <message>
        <source>Salary Demand</source>
        <translation>Salaire demandé</translation>
    </message>
    <message>
        <source>NAT. REPUT.</source>
        <translation>RÉP. NAT.</translation>
    </message>
    <message>
        <source>National Reputation</source>
        <translation>Réputation nationale</translation>
    </message>
    <message>
        <source>INT. REPUT.</source>
        <translation>RÉP. INT.</translation>
    </message>
    <message>
        <source>International Reputation</source>
        <translation>Réputation internationale</translation>
    </message>
    <message>
        <source>TACTICS</source>
        <translation>TACTIQUE</translation>
    </message>
    <message>
        <source>Prefered Tactical Adjustment</source>
        <translation>Ajustement tactique préféré</translation>
    </message>
    <message>
        <source>TRAINING</source>
        <translation>ENTRAÎNEMENT</translation>
    </message>
    <message>
        <source>Prefered Training Adjustment</source>
        <translation>Orientation d&apos;entraînement préférée</translation>
    </message>
    <message>
        <source>PLAYER MNG.</source>
        <translation>GEST. JOUEURS</translation>
    </message>
    <message>
        <source>Player Management</source>
        <translation>Gestion des joueurs</translation>
    </message>
    <message>
        <source>COACHING G</source>
        <translation>ENTR. G</translation>
    </message>
    <message>
        <source>Coaching Goalies</source>
        <translation>Gardiens</translation>
    </message>
    <message>
        <source>COACHING DEF</source>
        <translation>ENTR. DÉF</translation>
    </message>
    <message>
        <source>Coaching Defenders</source>
        <translation>Défenseurs</translation>
    </message>
    <message>
        <source>COACHING FORW</source>
        <translation>ENTR. ATT</translation>
    </message>
    <message>
        <source>Coaching Forwards</source>
        <translation>Attaquants</translation>
    </message>
    <message>
        <source>COACHING Vets.</source>
        <translation>ENTR. vétérans</translation>
    </message>
    <message>
        <source>Coaching Veterans</source>
        <translation>Entraînement des vétérans</translation>
    </message>
    <message>
        <source>COACHING Prosp.</source>
        <translation>ENTR. espoirs</translation>
    </message>
    <message>
        <source>Coaching Prospects</source>
        <translation>Espoirs</translation>
    </message>
    <message>
        <source>GF</source>
        <translation>BP</translation>
    </message>
    <message>
        <source>Goals For</source>
        <translation>Buts pour</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>League Events</source>
        <translation>Événements de la ligue</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <source>Message Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>GAMES</source>
        <translation>PARTIES</translation>
    </message>
    <message>
        <source>WINS</source>
        <translation>VICTOIRES</translation>
    </message>
    <message>
        <source>LOSSES</source>
        <translation>DÉFAITES</translation>
    </message>
    <message>
        <source>LOSS OT</source>
        <translation>DÉF. PROL.</translation>
    </message>
    <message>
        <source>Losses Overtime</source>
        <translation>Défaites en prolongation</translation>
    </message>
    <message>
        <source>LOSS PS</source>
        <translation>DÉF. TB</translation>
    </message>
    <message>
        <source>Losses Penalty Shots</source>
        <translation>Défaites en fusillade</translation>
    </message>
    <message>
        <source>POINTS</source>
        <translation>POINTS</translation>
    </message>
    <message>
        <source>GOALS F</source>
        <translation>BUTS POUR</translation>
    </message>
    <message>
        <source>Goals F</source>
        <translation>Buts pour</translation>
    </message>
    <message>
        <source>GOALS A</source>
        <translation>BUTS CONTRE</translation>
    </message>
    <message>
        <source>DIFF</source>
        <translation>DIFF.</translation>
    </message>
    <message>
        <source>Goals Differential</source>
        <translation>Différence de buts</translation>
    </message>
    <message>
        <source>HOME</source>
        <translation>DOMICILE</translation>
    </message>
    <message>
        <source>Home Record: Wins - Losses - Overtime Losses</source>
        <translation>Fiche à domicile : victoires – défaites – défaites en prolongation</translation>
    </message>
    <message>
        <source>AWAY</source>
        <translation>EXTÉRIEUR</translation>
    </message>
    <message>
        <source>Away Record: Wins - Losses - Overtime Losses</source>
        <translation>Fiche à l&apos;extérieur : victoires – défaites – défaites en prolongation</translation>
    </message>
    <message>
        <source>S/O</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>Shootouts</source>
        <translation>Fusillades</translation>
    </message>
    <message>
        <source>STREAK</source>
        <translation>SÉQUENCE</translation>
    </message>
    <message>
        <source>Current Streak</source>
        <translation>Séquence en cours</translation>
    </message>
    <message>
        <source>Injury Status</source>
        <translation>État de santé</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>ÉQUIPE</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>JOUEUR</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STATUT</translation>
    </message>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>Starting Goalie</source>
        <translation>Gardien partant</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>Backup Goalie</source>
        <translation>Gardien substitut</translation>
    </message>
    <message>
        <source>G/G</source>
        <translation>B/PJ</translation>
    </message>
    <message>
        <source>Goals / Games Played</source>
        <translation>Buts / parties jouées</translation>
    </message>
    <message>
        <source>A/G</source>
        <translation>A/PJ</translation>
    </message>
    <message>
        <source>Assists / Games Played</source>
        <translation>Aides / parties jouées</translation>
    </message>
    <message>
        <source>S/G</source>
        <translation>T/PJ</translation>
    </message>
    <message>
        <source>Shots / Games Played</source>
        <translation>Tirs / parties jouées</translation>
    </message>
    <message>
        <source>SM</source>
        <translation>TR</translation>
    </message>
    <message>
        <source>Shots Missed</source>
        <translation>Tirs ratés</translation>
    </message>
    <message>
        <source>SM/G</source>
        <translation>TR/PJ</translation>
    </message>
    <message>
        <source>Shots Missed / Games Played</source>
        <translation>Tirs ratés / parties jouées</translation>
    </message>
    <message>
        <source>PMIN</source>
        <translation>PMIN</translation>
    </message>
    <message>
        <source>Minor Penalties</source>
        <translation>Pénalités mineures</translation>
    </message>
    <message>
        <source>PMAJ</source>
        <translation>PMAJ</translation>
    </message>
    <message>
        <source>Major Penalties</source>
        <translation>Pénalités majeures</translation>
    </message>
    <message>
        <source>PMIS</source>
        <translation>PINC</translation>
    </message>
    <message>
        <source>Misconduct Penalties</source>
        <translation>Inconduites</translation>
    </message>
    <message>
        <source>PGAM</source>
        <translation>PEXP</translation>
    </message>
    <message>
        <source>Match Penalties</source>
        <translation>Pénalités de match</translation>
    </message>
    <message>
        <source>InD</source>
        <translation>BLS</translation>
    </message>
    <message>
        <source>Injury Days</source>
        <translation>Jours de blessure</translation>
    </message>
    <message>
        <source>RND</source>
        <translation>RDE</translation>
    </message>
    <message>
        <source>Draft Round</source>
        <translation>Ronde de repêchage</translation>
    </message>
    <message>
        <source>ABB</source>
        <translation>ABR.</translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation>Abréviation</translation>
    </message>
    <message>
        <source>NR</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Jersey Number</source>
        <translation>Numéro de chandail</translation>
    </message>
    <message>
        <source>MIN</source>
        <translation>MIN</translation>
    </message>
    <message>
        <source>Minutes Played</source>
        <translation>Minutes jouées</translation>
    </message>
    <message>
        <source>U</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Player&apos;s development is slowed because he is unhappy with the team.</source>
        <translation>La progression du joueur ralentit parce qu&apos;il est mécontent de l&apos;équipe.</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>This level of competition does not present a serious challenge to the player, limiting his development.</source>
        <translation>Ce niveau de compétition ne représente pas un vrai défi pour le joueur, ce qui limite sa progression.</translation>
    </message>
    <message>
        <source>T</source>
        <translation>E</translation>
    </message>
    <message>
        <source>The coaching staff&apos;s poor teaching skills are restricting the player&apos;s development.</source>
        <translation>Le piètre talent pédagogique des entraîneurs freine la progression du joueur.</translation>
    </message>
    <message>
        <source>OffMen</source>
        <translation>MenOff</translation>
    </message>
    <message>
        <source>Offensive Mental (Offensive Read, Getting Open, Screening)</source>
        <translation>Mental offensif (lecture offensive, démarquage, écran)</translation>
    </message>
    <message>
        <source>OffSki</source>
        <translation>HabOff</translation>
    </message>
    <message>
        <source>Offensive Skill (Passing, Puckhandling, Shooting Accuracy, Shooting Range)</source>
        <translation>Habileté offensive (passes, maniement de la rondelle, précision et portée des tirs)</translation>
    </message>
    <message>
        <source>DefMen</source>
        <translation>MenDéf</translation>
    </message>
    <message>
        <source>Defensive Mental (Defensive Read, Positioning, Shot Blocking)</source>
        <translation>Mental défensif (lecture défensive, positionnement, blocage des tirs)</translation>
    </message>
    <message>
        <source>DefSki</source>
        <translation>HabDéf</translation>
    </message>
    <message>
        <source>Defensive Skill (Faceoffs, Hitting, Pokechecking, Checking)</source>
        <translation>Habileté défensive (mises en jeu, mises en échec, harponnage)</translation>
    </message>
    <message>
        <source>PhyNSka</source>
        <translation>PhyHP</translation>
    </message>
    <message>
        <source>Physical NonSkating (Stamina, Strength, Fighting)</source>
        <translation>Physique hors patinage (endurance, force, combat)</translation>
    </message>
    <message>
        <source>PhySka</source>
        <translation>PhyP</translation>
    </message>
    <message>
        <source>Physical Skating (Acceleration, Agility, Balance, Speed)</source>
        <translation>Physique en patinage (accélération, agilité, équilibre, vitesse)</translation>
    </message>
    <message>
        <source>MenOn</source>
        <translation>MenOn</translation>
    </message>
    <message>
        <source>Mental OnIce (Aggression, Bravery/Mental Toughness, Teamplayer, Temperament/Stamina)</source>
        <translation>Mental sur la glace (agressivité, courage/force mentale, esprit d&apos;équipe, tempérament/endurance)</translation>
    </message>
    <message>
        <source>MenOff</source>
        <translation>MenOff</translation>
    </message>
    <message>
        <source>Mental OffIce (Determination , Leadership, Coachability)</source>
        <translation>Mental hors glace (détermination, leadership, réceptivité)</translation>
    </message>
    <message>
        <source>GoaMen</source>
        <translation>GarMen</translation>
    </message>
    <message>
        <source>Goalie Mental (Positioning, Poke Check, Rebound, Puckhandling)</source>
        <translation>Gardien mental (positionnement, harponnage, retours, maniement de la rondelle)</translation>
    </message>
    <message>
        <source>GoaSki</source>
        <translation>GarHab</translation>
    </message>
    <message>
        <source>Goalie Skill (Blocker, Glove, Reflexes, Skating, Passing)</source>
        <translation>Habileté du gardien (bouclier, mitaine, réflexes, patinage, passes)</translation>
    </message>
    <message>
        <source>PEN</source>
        <translation>PÉN</translation>
    </message>
    <message>
        <source>PEN/G</source>
        <translation>PÉN/PJ</translation>
    </message>
    <message>
        <source>Minor Penalties per Game</source>
        <translation>Pénalités mineures par match</translation>
    </message>
    <message>
        <source>SB/G</source>
        <translation>TB/PJ</translation>
    </message>
    <message>
        <source>Shots Blocked per Game</source>
        <translation>Tirs bloqués par match</translation>
    </message>
    <message>
        <source>FO/G</source>
        <translation>MJ/PJ</translation>
    </message>
    <message>
        <source>Faceoffs per Game</source>
        <translation>Mises en jeu par match</translation>
    </message>
    <message>
        <source>PP GA</source>
        <translation>BC AN</translation>
    </message>
    <message>
        <source>Power Play Goals Against</source>
        <translation>Buts accordés en désavantage numérique</translation>
    </message>
    <message>
        <source>SH GA</source>
        <translation>BC DN</translation>
    </message>
    <message>
        <source>Shorthanded Goals Against</source>
        <translation>Buts accordés en avantage numérique</translation>
    </message>
    <message>
        <source>PP Ch</source>
        <translation>Occ. AN</translation>
    </message>
    <message>
        <source>Power Play Opportunites</source>
        <translation>Avantages numériques</translation>
    </message>
    <message>
        <source>SH Ch</source>
        <translation>Occ. DN</translation>
    </message>
    <message>
        <source>Penalty Kills</source>
        <translation>Désavantages numériques</translation>
    </message>
    <message>
        <source>PP%</source>
        <translation>AN%</translation>
    </message>
    <message>
        <source>Power Play Percentage</source>
        <translation>Efficacité en avantage numérique</translation>
    </message>
    <message>
        <source>SH%</source>
        <translation>%DN</translation>
    </message>
    <message>
        <source>Penalty Kill Percentage</source>
        <translation>Efficacité en désavantage numérique</translation>
    </message>
    <message>
        <source>PTS</source>
        <translation>PTS</translation>
    </message>
    <message>
        <source>SHA</source>
        <translation>ADN</translation>
    </message>
    <message>
        <source>Shorthanded Assists</source>
        <translation>Aides en désavantage numérique</translation>
    </message>
    <message>
        <source>LG</source>
        <translation>LG</translation>
    </message>
    <message>
        <source>League</source>
        <translation>Ligue</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>LST</translation>
    </message>
    <message>
        <source>Position on your Draft List</source>
        <translation>Rang sur votre liste de repêchage</translation>
    </message>
    <message>
        <source>PP G</source>
        <translation>AN B</translation>
    </message>
    <message>
        <source>PP A</source>
        <translation>AN A</translation>
    </message>
    <message>
        <source>Powerplay Assists</source>
        <translation>Aides en avantage numérique</translation>
    </message>
    <message>
        <source>SH G</source>
        <translation>DN B</translation>
    </message>
    <message>
        <source>SH A</source>
        <translation>DN A</translation>
    </message>
    <message>
        <source>FO W</source>
        <translation>MJ G</translation>
    </message>
    <message>
        <source>H</source>
        <translation>ME</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 jour</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>%1 weeks</source>
        <translation>%1 semaines</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 mois</translation>
    </message>
    <message>
        <source>Living Legend</source>
        <translation>Légende vivante</translation>
    </message>
</context>
<context>
    <name>CInjuryType</name>
    <message>
        <source>Undisclosed</source>
        <translation>Non divulguée</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Bras</translation>
    </message>
    <message>
        <source>Leg</source>
        <translation>Jambe</translation>
    </message>
    <message>
        <source>Torso</source>
        <translation>Torse</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Tête</translation>
    </message>
    <message>
        <source>Bruised Thigh</source>
        <translation>Contusion à la cuisse</translation>
    </message>
    <message>
        <source>a bruised thigh</source>
        <translation>une contusion à la cuisse</translation>
    </message>
    <message>
        <source>Bruised Hand</source>
        <translation>Contusion à la main</translation>
    </message>
    <message>
        <source>a bruised hand</source>
        <translation>une contusion à la main</translation>
    </message>
    <message>
        <source>Bruised Foot</source>
        <translation>Contusion au pied</translation>
    </message>
    <message>
        <source>a bruised foot from a blocked shot</source>
        <translation>une contusion au pied après un tir bloqué</translation>
    </message>
    <message>
        <source>Pulled Muscle</source>
        <translation>Élongation musculaire</translation>
    </message>
    <message>
        <source>a pulled muscle in his leg</source>
        <translation>une élongation musculaire à la jambe</translation>
    </message>
    <message>
        <source>Groin Strain</source>
        <translation>Élongation à l'aine</translation>
    </message>
    <message>
        <source>a strained groin</source>
        <translation>une élongation à l'aine</translation>
    </message>
    <message>
        <source>Hamstring Strain</source>
        <translation>Élongation aux ischio-jambiers</translation>
    </message>
    <message>
        <source>a strained hamstring</source>
        <translation>une élongation aux ischio-jambiers</translation>
    </message>
    <message>
        <source>Hip Flexor Strain</source>
        <translation>Élongation du fléchisseur de la hanche</translation>
    </message>
    <message>
        <source>a strained hip flexor</source>
        <translation>une élongation du fléchisseur de la hanche</translation>
    </message>
    <message>
        <source>Sprained Knee</source>
        <translation>Entorse au genou</translation>
    </message>
    <message>
        <source>a sprained knee</source>
        <translation>une entorse au genou</translation>
    </message>
    <message>
        <source>High Ankle Sprain</source>
        <translation>Entorse haute de la cheville</translation>
    </message>
    <message>
        <source>a high ankle sprain</source>
        <translation>une entorse haute de la cheville</translation>
    </message>
    <message>
        <source>Sprained Ankle</source>
        <translation>Entorse à la cheville</translation>
    </message>
    <message>
        <source>a sprained ankle</source>
        <translation>une entorse à la cheville</translation>
    </message>
    <message>
        <source>Torn MCL</source>
        <translation>Déchirure du ligament collatéral</translation>
    </message>
    <message>
        <source>a torn medial collateral ligament</source>
        <translation>une déchirure du ligament collatéral interne</translation>
    </message>
    <message>
        <source>Ruptured Achilles Tendon</source>
        <translation>Rupture du tendon d'Achille</translation>
    </message>
    <message>
        <source>a ruptured Achilles tendon</source>
        <translation>une rupture du tendon d'Achille</translation>
    </message>
    <message>
        <source>Torn ACL</source>
        <translation>Déchirure du ligament croisé</translation>
    </message>
    <message>
        <source>a torn anterior cruciate ligament</source>
        <translation>une déchirure du ligament croisé antérieur</translation>
    </message>
    <message>
        <source>Torn Hip Labrum</source>
        <translation>Déchirure du labrum de la hanche</translation>
    </message>
    <message>
        <source>a torn labrum in his hip</source>
        <translation>une déchirure du labrum de la hanche</translation>
    </message>
    <message>
        <source>Broken Foot</source>
        <translation>Fracture du pied</translation>
    </message>
    <message>
        <source>a broken foot</source>
        <translation>une fracture du pied</translation>
    </message>
    <message>
        <source>Broken Leg</source>
        <translation>Fracture de la jambe</translation>
    </message>
    <message>
        <source>a broken leg</source>
        <translation>une fracture de la jambe</translation>
    </message>
    <message>
        <source>Knee Contusion</source>
        <translation>Contusion au genou</translation>
    </message>
    <message>
        <source>a knee contusion</source>
        <translation>une contusion au genou</translation>
    </message>
    <message>
        <source>Sore Wrist</source>
        <translation>Poignet douloureux</translation>
    </message>
    <message>
        <source>a sore wrist</source>
        <translation>un poignet douloureux</translation>
    </message>
    <message>
        <source>Broken Hand</source>
        <translation>Fracture de la main</translation>
    </message>
    <message>
        <source>a broken hand</source>
        <translation>une fracture de la main</translation>
    </message>
    <message>
        <source>Broken Finger</source>
        <translation>Fracture d'un doigt</translation>
    </message>
    <message>
        <source>a broken finger</source>
        <translation>une fracture d'un doigt</translation>
    </message>
    <message>
        <source>Broken Wrist</source>
        <translation>Fracture du poignet</translation>
    </message>
    <message>
        <source>a broken wrist</source>
        <translation>une fracture du poignet</translation>
    </message>
    <message>
        <source>Sprained Wrist</source>
        <translation>Entorse au poignet</translation>
    </message>
    <message>
        <source>a sprained wrist</source>
        <translation>une entorse au poignet</translation>
    </message>
    <message>
        <source>Elbow Injury</source>
        <translation>Blessure au coude</translation>
    </message>
    <message>
        <source>an elbow injury</source>
        <translation>une blessure au coude</translation>
    </message>
    <message>
        <source>Separated Shoulder</source>
        <translation>Séparation de l'épaule</translation>
    </message>
    <message>
        <source>a separated shoulder</source>
        <translation>une séparation de l'épaule</translation>
    </message>
    <message>
        <source>Dislocated Shoulder</source>
        <translation>Luxation de l'épaule</translation>
    </message>
    <message>
        <source>a dislocated shoulder</source>
        <translation>une luxation de l'épaule</translation>
    </message>
    <message>
        <source>Torn Shoulder Labrum</source>
        <translation>Déchirure du labrum de l'épaule</translation>
    </message>
    <message>
        <source>a torn labrum in his shoulder</source>
        <translation>une déchirure du labrum de l'épaule</translation>
    </message>
    <message>
        <source>Broken Collarbone</source>
        <translation>Fracture de la clavicule</translation>
    </message>
    <message>
        <source>a broken collarbone</source>
        <translation>une fracture de la clavicule</translation>
    </message>
    <message>
        <source>Bruised Ribs</source>
        <translation>Côtes contusionnées</translation>
    </message>
    <message>
        <source>bruised ribs</source>
        <translation>des côtes contusionnées</translation>
    </message>
    <message>
        <source>Cracked Ribs</source>
        <translation>Côtes fêlées</translation>
    </message>
    <message>
        <source>cracked ribs</source>
        <translation>des côtes fêlées</translation>
    </message>
    <message>
        <source>Back Spasms</source>
        <translation>Spasmes au dos</translation>
    </message>
    <message>
        <source>back spasms</source>
        <translation>des spasmes au dos</translation>
    </message>
    <message>
        <source>Abdominal Strain</source>
        <translation>Élongation abdominale</translation>
    </message>
    <message>
        <source>an abdominal strain</source>
        <translation>une élongation abdominale</translation>
    </message>
    <message>
        <source>Sports Hernia</source>
        <translation>Pubalgie</translation>
    </message>
    <message>
        <source>a sports hernia</source>
        <translation>une pubalgie</translation>
    </message>
    <message>
        <source>Facial Cut</source>
        <translation>Coupure au visage</translation>
    </message>
    <message>
        <source>a cut to the face</source>
        <translation>une coupure au visage</translation>
    </message>
    <message>
        <source>Concussion</source>
        <translation>Commotion cérébrale</translation>
    </message>
    <message>
        <source>a concussion</source>
        <translation>une commotion cérébrale</translation>
    </message>
    <message>
        <source>Severe Concussion</source>
        <translation>Commotion cérébrale grave</translation>
    </message>
    <message>
        <source>a severe concussion</source>
        <translation>une commotion cérébrale grave</translation>
    </message>
    <message>
        <source>Post-Concussion Syndrome</source>
        <translation>Syndrome post-commotionnel</translation>
    </message>
    <message>
        <source>post-concussion syndrome</source>
        <translation>un syndrome post-commotionnel</translation>
    </message>
    <message>
        <source>Broken Nose</source>
        <translation>Nez cassé</translation>
    </message>
    <message>
        <source>a broken nose</source>
        <translation>un nez cassé</translation>
    </message>
    <message>
        <source>Broken Jaw</source>
        <translation>Fracture de la mâchoire</translation>
    </message>
    <message>
        <source>a broken jaw</source>
        <translation>une fracture de la mâchoire</translation>
    </message>
    <message>
        <source>Eye Injury</source>
        <translation>Blessure à l'œil</translation>
    </message>
    <message>
        <source>an eye injury</source>
        <translation>une blessure à l'œil</translation>
    </message>
    <message>
        <source>Neck Strain</source>
        <translation>Élongation au cou</translation>
    </message>
    <message>
        <source>a strained neck</source>
        <translation>une élongation au cou</translation>
    </message>
    <message>
        <source>Upper-Body Injury</source>
        <translation>Blessure au haut du corps</translation>
    </message>
    <message>
        <source>an upper-body injury</source>
        <translation>une blessure au haut du corps</translation>
    </message>
    <message>
        <source>Lower-Body Injury</source>
        <translation>Blessure au bas du corps</translation>
    </message>
    <message>
        <source>a lower-body injury</source>
        <translation>une blessure au bas du corps</translation>
    </message>
    <message>
        <source>Undisclosed Injury</source>
        <translation>Blessure non précisée</translation>
    </message>
    <message>
        <source>an undisclosed injury</source>
        <translation>une blessure non précisée</translation>
    </message>
    <message>
        <source>Spinal Injury</source>
        <translation>Blessure à la colonne vertébrale</translation>
    </message>
    <message>
        <source>a career-threatening spinal injury</source>
        <translation>une blessure à la colonne vertébrale qui menace sa carrière</translation>
    </message>
    <message>
        <source>Shattered Knee</source>
        <translation>Genou broyé</translation>
    </message>
    <message>
        <source>a knee injury that threatens his career</source>
        <translation>une blessure au genou qui menace sa carrière</translation>
    </message>
    <message>
        <source>Career-Threatening Concussion</source>
        <translation>Commotion menaçant la carrière</translation>
    </message>
    <message>
        <source>a concussion that threatens his career</source>
        <translation>une commotion cérébrale qui menace sa carrière</translation>
    </message>
    <message>
        <source>Illness</source>
        <translation>Maladie</translation>
    </message>
    <message>
        <source>an illness</source>
        <translation>une maladie</translation>
    </message>
    <message>
        <source>Flu</source>
        <translation>Grippe</translation>
    </message>
    <message>
        <source>the flu</source>
        <translation>la grippe</translation>
    </message>
    <message>
        <source>Food Poisoning</source>
        <translation>Intoxication alimentaire</translation>
    </message>
    <message>
        <source>food poisoning</source>
        <translation>une intoxication alimentaire</translation>
    </message>
    <message>
        <source>Stiff Back</source>
        <translation>Dos raide</translation>
    </message>
    <message>
        <source>a stiff back from practice</source>
        <translation>un dos raide après l'entraînement</translation>
    </message>
    <message>
        <source>Twisted Ankle</source>
        <translation>Cheville tordue</translation>
    </message>
    <message>
        <source>an ankle he twisted in practice</source>
        <translation>une cheville tordue à l'entraînement</translation>
    </message>
    <message>
        <source>Sore Knee</source>
        <translation>Genou douloureux</translation>
    </message>
    <message>
        <source>a sore knee</source>
        <translation>un genou douloureux</translation>
    </message>
    <message>
        <source>Mononucleosis</source>
        <translation>Mononucléose</translation>
    </message>
    <message>
        <source>mononucleosis</source>
        <translation>une mononucléose</translation>
    </message>
    <message>
        <source>Knee Surgery</source>
        <translation>Opération au genou</translation>
    </message>
    <message>
        <source>a knee that needs surgery</source>
        <translation>un genou qui doit être opéré</translation>
    </message>
    <message>
        <source>Shoulder Surgery</source>
        <translation>Opération à l'épaule</translation>
    </message>
    <message>
        <source>a shoulder that needs surgery</source>
        <translation>une épaule qui doit être opérée</translation>
    </message>
    <message>
        <source>Hip Surgery</source>
        <translation>Opération à la hanche</translation>
    </message>
    <message>
        <source>a hip that needs surgery</source>
        <translation>une hanche qui doit être opérée</translation>
    </message>
    <message>
        <source>Heart Condition</source>
        <translation>Problème cardiaque</translation>
    </message>
    <message>
        <source>a heart condition</source>
        <translation>un problème cardiaque</translation>
    </message>
</context>
<context>
    <name>CLeague</name>
    <message>
        <source>College League</source>
        <translation>Ligue universitaire</translation>
    </message>
    <message>
        <source>Junior A League</source>
        <translation>Ligue junior A</translation>
    </message>
    <message>
        <source>European Junior League</source>
        <translation>Ligue junior européenne</translation>
    </message>
    <message>
        <source>Major Junior League</source>
        <translation>Ligue junior majeur</translation>
    </message>
    <message>
        <source>Junior League</source>
        <translation>Ligue junior</translation>
    </message>
    <message>
        <source>Regular Season</source>
        <translation>Saison régulière</translation>
    </message>
    <message>
        <source>Playoffs</source>
        <translation>Séries éliminatoires</translation>
    </message>
    <message>
        <source>Offseason</source>
        <translation>Hors saison</translation>
    </message>
    <message>
        <source>Preseason</source>
        <translation>Pré-saison</translation>
    </message>
    <message>
        <source>Regular Season Start</source>
        <translation>Début de la saison</translation>
    </message>
    <message>
        <source>Preseason Start</source>
        <translation>Début de la pré-saison</translation>
    </message>
    <message>
        <source>Won at %1, %2-%3</source>
        <translation>Gagné à %1, %2-%3</translation>
    </message>
    <message>
        <source>Lost at %1, %2-%3</source>
        <translation>Perdu à %1, %2-%3</translation>
    </message>
    <message>
        <source>Drawn at %1, %2-%3</source>
        <translation>Nul à %1, %2-%3</translation>
    </message>
    <message>
        <source>Lost vs %1, %2-%3</source>
        <translation>Perdu c. %1, %2-%3</translation>
    </message>
    <message>
        <source>Won vs %1, %2-%3</source>
        <translation>Gagné c. %1, %2-%3</translation>
    </message>
    <message>
        <source>Drawn vs %1, %2-%3</source>
        <translation>Nul c. %1, %2-%3</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>À %1</translation>
    </message>
    <message>
        <source>Vs %1</source>
        <translation>Contre %1</translation>
    </message>
    <message>
        <source>%1-%2-%3 vs. %4</source>
        <translation>%1-%2-%3 c. %4</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>GAMES</source>
        <translation>PARTIES</translation>
    </message>
    <message>
        <source>WINS</source>
        <translation>VICT.</translation>
    </message>
    <message>
        <source>LOSSES</source>
        <translation>DÉF.</translation>
    </message>
    <message>
        <source>LOSS OT</source>
        <translation>D. PROL.</translation>
    </message>
    <message>
        <source>LOSS PS</source>
        <translation>DÉF. TB</translation>
    </message>
    <message>
        <source>DRAW</source>
        <translation>NULS</translation>
    </message>
    <message>
        <source>POINTS</source>
        <translation>POINTS</translation>
    </message>
    <message>
        <source>GOALS F</source>
        <translation>BP</translation>
    </message>
    <message>
        <source>GOALS A</source>
        <translation>BC</translation>
    </message>
    <message>
        <source>DIFF</source>
        <translation>DIFF.</translation>
    </message>
    <message>
        <source>HOME</source>
        <translation>DOM.</translation>
    </message>
    <message>
        <source>AWAY</source>
        <translation>EXT.</translation>
    </message>
    <message>
        <source>S/O</source>
        <translation>TB</translation>
    </message>
</context>
<context>
    <name>CPerson</name>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>GM / Head Coach</source>
        <translation>DG / Entraîneur-chef</translation>
    </message>
    <message>
        <source>General Manager</source>
        <translation>Directeur général</translation>
    </message>
    <message>
        <source>Head Coach</source>
        <translation>Entraîneur-chef</translation>
    </message>
    <message>
        <source>Team Owner</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>Scout</source>
        <translation>Dépisteur</translation>
    </message>
    <message>
        <source>Assistant Coach</source>
        <translation>Entraîneur adjoint</translation>
    </message>
    <message>
        <source>Commissioner</source>
        <translation>Commissaire</translation>
    </message>
    <message>
        <source>Age %1</source>
        <translation>%1 ans</translation>
    </message>
    <message>
        <source>Very Happy</source>
        <translation>Très heureux</translation>
    </message>
    <message>
        <source>Happy</source>
        <translation>Heureux</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>Angry</source>
        <translation>Fâché</translation>
    </message>
    <message>
        <source>Unhappy</source>
        <translation>Mécontent</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>CPersonnel</name>
    <message>
        <source>Ok, let&apos;s make a deal!</source>
        <translation>D&apos;accord, marché conclu !</translation>
    </message>
    <message>
        <source>Here is my offer again: A yearly salary of %1 and a contract length of %2 year(s).</source>
        <translation>Voici de nouveau mon offre : un salaire annuel de %1 et un contrat de %2 an(s).</translation>
    </message>
    <message>
        <source>A yearly salary of %1 and a contract length of %2 year(s).</source>
        <translation>Un salaire annuel de %1 et un contrat de %2 an(s).</translation>
    </message>
    <message>
        <source>Not At All</source>
        <translation>Pas du tout</translation>
    </message>
    <message>
        <source>Very Low</source>
        <translation>Très bas</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Below Average</source>
        <translation>Sous la moyenne</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Above Average</source>
        <translation>Supérieur</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Très élevé</translation>
    </message>
    <message>
        <source>Desperate</source>
        <translation>Désespéré</translation>
    </message>
    <message>
        <source>Excessively</source>
        <translation>Excessivement</translation>
    </message>
    <message>
        <source>Very Defensive</source>
        <translation>Très défensif</translation>
    </message>
    <message>
        <source>Defensive</source>
        <translation>Défensif</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Offensive</source>
        <translation>Offensif</translation>
    </message>
    <message>
        <source>Very Offensive</source>
        <translation>Très offensif</translation>
    </message>
    <message>
        <source>Very Easy</source>
        <translation>Très facile</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Very Hard</source>
        <translation>Très difficile</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutre</translation>
    </message>
    <message>
        <source>Physical Strong</source>
        <translation>Fort physiquement</translation>
    </message>
    <message>
        <source>Mental Strong</source>
        <translation>Fort mentalement</translation>
    </message>
    <message>
        <source>Technical Strong</source>
        <translation>Fort techniquement</translation>
    </message>
    <message>
        <source>Physical-Offensive</source>
        <translation>Physique-offensif</translation>
    </message>
    <message>
        <source>Physical-Defensive</source>
        <translation>Physique-défensif</translation>
    </message>
    <message>
        <source>Mental-Offensive</source>
        <translation>Mental-offensif</translation>
    </message>
    <message>
        <source>Mental-Defensive</source>
        <translation>Mental-défensif</translation>
    </message>
    <message>
        <source>I&apos;m not interested in further negotiations!</source>
        <translation>Je ne suis pas intéressé à poursuivre les négociations !</translation>
    </message>
    <message>
        <source>I think we should continue the successful work. Let&apos;s negotiate a new contract.</source>
        <translation>Je pense que nous devrions poursuivre ce beau travail. Négocions un nouveau contrat.</translation>
    </message>
    <message>
        <source>Thank you very much for your interest in the job.</source>
        <translation>Merci beaucoup de l&apos;intérêt que vous portez à ce poste.</translation>
    </message>
    <message>
        <source>Your last demand was smaller!</source>
        <translation>Votre dernière demande était plus basse !</translation>
    </message>
    <message>
        <source>Your salary demand is too high.&lt;br&gt;</source>
        <translation>Votre demande salariale est trop élevée.&lt;br&gt;</translation>
    </message>
    <message>
        <source>The salary is ok, but I want a longer contract.&lt;br&gt;</source>
        <translation>Le salaire me convient, mais je veux un contrat plus long.&lt;br&gt;</translation>
    </message>
    <message>
        <source>The salary is ok, I prefer a shorter contract duration.&lt;br&gt;</source>
        <translation>Le salaire me convient, mais je préfère un contrat plus court.&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Ok, I will reduce the contract duration. </source>
        <translation>&lt;br&gt;D&apos;accord, je réduis la durée du contrat. </translation>
    </message>
    <message>
        <source>&lt;br&gt;Ok, I will raise the contract duration. </source>
        <translation>&lt;br&gt;D&apos;accord, j&apos;allonge la durée du contrat. </translation>
    </message>
    <message>
        <source>&lt;br&gt;Ok, I will add some money. </source>
        <translation>&lt;br&gt;D&apos;accord, j&apos;ajoute un peu d&apos;argent. </translation>
    </message>
    <message>
        <source>&lt;br&gt;Ok, I will add some money but I insist on the contract length. </source>
        <translation>&lt;br&gt;D&apos;accord, j&apos;ajoute un peu d&apos;argent, mais j&apos;insiste sur la durée du contrat. </translation>
    </message>
    <message>
        <source>Here is my counter offer:</source>
        <translation>Voici ma contre-offre :</translation>
    </message>
    <message>
        <source>%1 Weeks</source>
        <translation>%1 semaines</translation>
    </message>
    <message>
        <source>1 Week</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>No Assignment</source>
        <translation>Aucune mission</translation>
    </message>
    <message>
        <source>Short List</source>
        <translation>Liste restreinte</translation>
    </message>
    <message>
        <source>Free Agents</source>
        <translation>Agents libres</translation>
    </message>
    <message>
        <source>I can offer a yearly salary of: %1 and a contract length of %2 year(s).</source>
        <translation>Je peux vous offrir un salaire annuel de %1 pour un contrat de %2 an(s).</translation>
    </message>
</context>
<context>
    <name>CPenaltyType</name>
    <message>
        <source>Hooking</source>
        <translation>accrocher</translation>
    </message>
    <message>
        <source>Hi-Sticking</source>
        <translation>bâton élevé</translation>
    </message>
    <message>
        <source>Slashing</source>
        <translation>cinglage</translation>
    </message>
    <message>
        <source>Tripping</source>
        <translation>faire trébucher</translation>
    </message>
    <message>
        <source>Cross-Checking</source>
        <translation>double-échec</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>retenir</translation>
    </message>
    <message>
        <source>Holding the Stick</source>
        <translation>retenir le bâton</translation>
    </message>
    <message>
        <source>Interference</source>
        <translation>obstruction</translation>
    </message>
    <message>
        <source>Goaltender Interference</source>
        <translation>obstruction sur le gardien</translation>
    </message>
    <message>
        <source>Roughing</source>
        <translation>rudesse</translation>
    </message>
    <message>
        <source>Boarding</source>
        <translation>mise en échec contre la bande</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>charge</translation>
    </message>
    <message>
        <source>Elbowing</source>
        <translation>coup de coude</translation>
    </message>
    <message>
        <source>Kneeing</source>
        <translation>coup de genou</translation>
    </message>
    <message>
        <source>Delay of Game</source>
        <translation>retarder le match</translation>
    </message>
    <message>
        <source>Too Many Men on the Ice</source>
        <translation>trop de joueurs sur la glace</translation>
    </message>
    <message>
        <source>Unsportsmanlike Conduct</source>
        <translation>conduite antisportive</translation>
    </message>
    <message>
        <source>Embellishment</source>
        <translation>simulation</translation>
    </message>
    <message>
        <source>Spearing</source>
        <translation>darder</translation>
    </message>
    <message>
        <source>Checking from Behind</source>
        <translation>mise en échec par derrière</translation>
    </message>
    <message>
        <source>Boarding (Major)</source>
        <translation>mise en échec contre la bande (majeure)</translation>
    </message>
    <message>
        <source>Misconduct</source>
        <translation>inconduite</translation>
    </message>
    <message>
        <source>Game Misconduct</source>
        <translation>inconduite de partie</translation>
    </message>
    <message>
        <source>Fighting</source>
        <translation>bagarre</translation>
    </message>
    <message>
        <source>Hi-Sticking (Double Minor)</source>
        <translation>bâton élevé (double mineure)</translation>
    </message>
</context>
<context>
    <name>CPlayer</name>
    <message>
        <source>Position Left Defender +1</source>
        <translation>Position défenseur gauche +1</translation>
    </message>
    <message>
        <source>Position Right Defender +1</source>
        <translation>Position défenseur droit +1</translation>
    </message>
    <message>
        <source>Position Left Wing +1</source>
        <translation>Position ailier gauche +1</translation>
    </message>
    <message>
        <source>Position Center +1</source>
        <translation>Position centre +1</translation>
    </message>
    <message>
        <source>Position Right Wing +1</source>
        <translation>Position ailier droit +1</translation>
    </message>
    <message>
        <source>Free Agent</source>
        <translation>Agent libre</translation>
    </message>
    <message>
        <source>%1 kg</source>
        <translation>%1 kg</translation>
    </message>
    <message>
        <source>%1 lbs</source>
        <translation>%1 lb</translation>
    </message>
    <message>
        <source>Team Role</source>
        <translation>Rôle dans l&apos;équipe</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Contrat</translation>
    </message>
    <message>
        <source>Promotion</source>
        <translation>Promotion</translation>
    </message>
    <message>
        <source>Sent Down</source>
        <translation>Rétrogradé</translation>
    </message>
    <message>
        <source>Playing Time</source>
        <translation>Temps de jeu</translation>
    </message>
    <message>
        <source>Insufficient Playing Time</source>
        <translation>Temps de jeu insuffisant</translation>
    </message>
    <message>
        <source>Team Performance</source>
        <translation>Rendement de l&apos;équipe</translation>
    </message>
    <message>
        <source>Bad Team Performance</source>
        <translation>Mauvais rendement de l&apos;équipe</translation>
    </message>
    <message>
        <source>Injured</source>
        <translation>Blessé</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>En santé</translation>
    </message>
    <message>
        <source>No Info</source>
        <translation>Aucune info</translation>
    </message>
    <message>
        <source>DtD, %1</source>
        <translation>Au jour le jour, %1</translation>
    </message>
    <message>
        <source>Out, 1 day</source>
        <translation>Absent 1 jour</translation>
    </message>
    <message>
        <source>Out, %1 days</source>
        <translation>Absent %1 jours</translation>
    </message>
    <message>
        <source>; IRL 1 day left</source>
        <translation> ; encore 1 jour sur la liste des blessés</translation>
    </message>
    <message>
        <source>; IRL %1 days left</source>
        <translation> ; encore %1 jours sur la liste des blessés</translation>
    </message>
    <message>
        <source>Goalie</source>
        <translation>Gardien</translation>
    </message>
    <message>
        <source>goalie</source>
        <translation>gardien</translation>
    </message>
    <message>
        <source>Defenceman</source>
        <translation>Défenseur</translation>
    </message>
    <message>
        <source>defenceman</source>
        <translation>défenseur</translation>
    </message>
    <message>
        <source>Left Wing</source>
        <translation>Ailier gauche</translation>
    </message>
    <message>
        <source>left wing</source>
        <translation>ailier gauche</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>Right Wing</source>
        <translation>Ailier droit</translation>
    </message>
    <message>
        <source>right wing</source>
        <translation>ailier droit</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>Libéré</translation>
    </message>
    <message>
        <source>Rights: %1 - Pos: %2 - Age: %3 - Contract: %4 - Length: %5</source>
        <translation>Droits : %1 - Pos : %2 - Âge : %3 - Contrat : %4 - Durée : %5</translation>
    </message>
    <message>
        <source>%1 - Pos: %2 - Age: %3 - Contract: %4 - Length: %5</source>
        <translation>%1 – pos. : %2 – âge : %3 – contrat : %4 – durée : %5</translation>
    </message>
    <message>
        <source>College Leagues</source>
        <translation>Ligues universitaires</translation>
    </message>
    <message>
        <source>Junior Leagues</source>
        <translation>Ligues juniors</translation>
    </message>
    <message>
        <source>European Junior</source>
        <translation>Juniors européens</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Signing not Possible</source>
        <translation>Signature impossible</translation>
    </message>
    <message>
        <source>GP %1, G %2, A %3, P %4</source>
        <translation>PJ %1, B %2, A %3, P %4</translation>
    </message>
    <message>
        <source>GP %1, W %2, L %3, SO %4</source>
        <translation>PJ %1, V %2, D %3, BL %4</translation>
    </message>
    <message>
        <source>Screening</source>
        <translation>Écran devant le gardien</translation>
    </message>
    <message>
        <source>Getting Open</source>
        <translation>Démarquage</translation>
    </message>
    <message>
        <source>Passing</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>Puckhandling</source>
        <translation>Maniement de la rondelle</translation>
    </message>
    <message>
        <source>Shooting Accuracy</source>
        <translation>Précision des tirs</translation>
    </message>
    <message>
        <source>Shooting Range</source>
        <translation>Portée des tirs</translation>
    </message>
    <message>
        <source>Offensive Read</source>
        <translation>Lecture offensive</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Mise en échec</translation>
    </message>
    <message>
        <source>Faceoffs</source>
        <translation>Mises en jeu</translation>
    </message>
    <message>
        <source>Hitting</source>
        <translation>Mises en échec corporelles</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Positionnement</translation>
    </message>
    <message>
        <source>Shot Blocking</source>
        <translation>Blocage des tirs</translation>
    </message>
    <message>
        <source>Pokechecking</source>
        <translation>Harponnage</translation>
    </message>
    <message>
        <source>Defensive Read</source>
        <translation>Lecture défensive</translation>
    </message>
    <message>
        <source>Pokecheck</source>
        <translation>Harponnage</translation>
    </message>
    <message>
        <source>Blocker</source>
        <translation>Bouclier</translation>
    </message>
    <message>
        <source>Glove</source>
        <translation>Mitaine</translation>
    </message>
    <message>
        <source>Rebound</source>
        <translation>Retours</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Récupération</translation>
    </message>
    <message>
        <source>Low Shots</source>
        <translation>Tirs bas</translation>
    </message>
    <message>
        <source>Skating</source>
        <translation>Patinage</translation>
    </message>
    <message>
        <source>Reflexes</source>
        <translation>Réflexes</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>Agility</source>
        <translation>Agilité</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Stamina</source>
        <translation>Endurance</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Fighting</source>
        <translation>Combat</translation>
    </message>
    <message>
        <source>Aggression</source>
        <translation>Agressivité</translation>
    </message>
    <message>
        <source>Bravery</source>
        <translation>Courage</translation>
    </message>
    <message>
        <source>Determination</source>
        <translation>Détermination</translation>
    </message>
    <message>
        <source>Teamplayer</source>
        <translation>Esprit d&apos;équipe</translation>
    </message>
    <message>
        <source>Leadership</source>
        <translation>Leadership</translation>
    </message>
    <message>
        <source>Temperament</source>
        <translation>Tempérament</translation>
    </message>
    <message>
        <source>Mental Toughness</source>
        <translation>Force mentale</translation>
    </message>
    <message>
        <source>Coachability</source>
        <translation>Réceptivité</translation>
    </message>
    <message>
        <source>No compensation needed.</source>
        <translation>Aucune compensation requise.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>DAY-TO-DAY</source>
        <translation>INCERTAIN</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>ABSENT</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>%1 | %2 | Shoots: %3 | Age: %4 | %5 - %6 | Salary: %7</source>
        <translation>%1 | %2 | Lance : %3 | Âge : %4 | %5 - %6 | Salaire : %7</translation>
    </message>
    <message>
        <source> %1 and %2 year(s).</source>
        <translation> %1 pour %2 an(s).</translation>
    </message>
    <message>
        <source>I want %1 and %2 year(s).</source>
        <translation>Je veux %1 pour %2 an(s).</translation>
    </message>
    <message>
        <source>I need a higher minor league salary!</source>
        <translation>J&apos;ai besoin d&apos;un meilleur salaire dans les mineures !</translation>
    </message>
    <message>
        <source>Additionally I want a %1 termination clause.</source>
        <translation>Je veux aussi une clause de résiliation pour la %1.</translation>
    </message>
    <message>
        <source>Additionally I need a higher minor league salary!</source>
        <translation>J&apos;ai aussi besoin d&apos;un meilleur salaire dans les mineures !</translation>
    </message>
    <message>
        <source>I want the following team role: %1.</source>
        <translation>Je veux le rôle suivant dans l&apos;équipe : %1.</translation>
    </message>
    <message>
        <source>Additionally I want a No Trade Clause!</source>
        <translation>Je veux aussi une clause de non-échange !</translation>
    </message>
    <message>
        <source>Additionally I want a No Movement Clause!</source>
        <translation>Je veux aussi une clause de non-mouvement !</translation>
    </message>
    <message>
        <source>I&apos;m not interested to play for %1!</source>
        <translation>Ça ne m&apos;intéresse pas de jouer pour %1 !</translation>
    </message>
    <message>
        <source>I don&apos;t want to renew my contract. I will test the market.</source>
        <translation>Je ne veux pas renouveler mon contrat. Je vais tâter le marché.</translation>
    </message>
    <message>
        <source>I&apos;m not interested in further negotiations!</source>
        <translation>Je ne suis pas intéressé à poursuivre les négociations !</translation>
    </message>
    <message>
        <source>I will wait for offer sheets.</source>
        <translation>Je vais attendre les offres hostiles.</translation>
    </message>
    <message>
        <source>I prefer your offer so far!</source>
        <translation>Jusqu&apos;ici, c&apos;est votre offre que je préfère !</translation>
    </message>
    <message>
        <source>Offer: %1 and %2 year(s).</source>
        <translation>Offre : %1 pour %2 an(s).</translation>
    </message>
    <message>
        <source>Thank you for your offer, it certainly fits my needs. I&apos;m ready to sign this contract and join the </source>
        <translation>Merci pour votre offre, elle répond tout à fait à mes attentes. Je suis prêt à signer ce contrat et à me joindre aux </translation>
    </message>
    <message>
        <source>I will become an unrestricted free agent and I&apos;m currently earning %1.</source>
        <translation>Je deviendrai joueur autonome sans compensation et je gagne actuellement %1.</translation>
    </message>
    <message>
        <source>I&apos;m a restricted free agent and I&apos;m currently earning %1.</source>
        <translation>Je suis joueur autonome avec compensation et je gagne actuellement %1.</translation>
    </message>
    <message>
        <source>I&apos;m a restricted free agent and I&apos;m currently earning %1. The minimum qualifying offer is %2.</source>
        <translation>Je suis joueur autonome avec compensation et je gagne actuellement %1. L&apos;offre qualificative minimale est de %2.</translation>
    </message>
    <message>
        <source>I&apos;m a restricted free agent and I&apos;m currently earning %1. The minimum qualifying offer is a one-way contract with an salary of %2.</source>
        <translation>Je suis joueur autonome avec compensation et je gagne actuellement %1. L&apos;offre qualificative minimale est un contrat à un volet avec un salaire de %2.</translation>
    </message>
    <message>
        <source>I like your offer but I want a No Trade Clause!</source>
        <translation>Votre offre me plaît, mais je veux une clause de non-échange !</translation>
    </message>
    <message>
        <source>I like your offer but I want a No Movement Clause!</source>
        <translation>Votre offre me plaît, mais je veux une clause de non-mouvement !</translation>
    </message>
    <message>
        <source>I want more money for the minors</source>
        <translation>Je veux plus d&apos;argent pour les mineures</translation>
    </message>
</context>
<context>
    <name>CSavedGameList</name>
    <message>
        <source>The file &quot;%1&quot; is damaged.</source>
        <translation>Le fichier &quot;%1&quot; est endommagé.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is missing.</source>
        <translation>Le fichier &quot;%1&quot; est manquant.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not the size it was saved with.</source>
        <translation>Le fichier &quot;%1&quot; n’a plus la taille avec laquelle il a été enregistré.</translation>
    </message>
</context>
<context>
    <name>CScoutReport</name>
    <message>
        <source>This report was last updated on %1 by %2</source>
        <translation>Ce rapport a été mis à jour le %1 par %2</translation>
    </message>
    <message>
        <source>This report was last updated on %1</source>
        <translation>Ce rapport a été mis à jour le %1</translation>
    </message>
    <message>
        <source>playmaking ability.</source>
        <translation>construction du jeu.</translation>
    </message>
    <message>
        <source>defensive play.</source>
        <translation>jeu défensif.</translation>
    </message>
    <message>
        <source>intangibles.</source>
        <translation>qualités de caractère.</translation>
    </message>
    <message>
        <source>goalscoring ability.</source>
        <translation>sens du but.</translation>
    </message>
    <message>
        <source>physical play.</source>
        <translation>jeu physique.</translation>
    </message>
    <message>
        <source>skating.</source>
        <translation>patinage.</translation>
    </message>
    <message>
        <source>The strongest part of his game is his </source>
        <translation>Le point fort de son jeu : </translation>
    </message>
    <message>
        <source>The weakest part of his game is his </source>
        <translation>Le point faible de son jeu : </translation>
    </message>
</context>
<context>
    <name>CSim</name>
    <message>
        <source>Sim (%1)</source>
        <translation>Sim (%1)</translation>
    </message>
    <message>
        <source>The game could not be saved: %1</source>
        <translation>La partie n&apos;a pas pu être enregistrée : %1</translation>
    </message>
    <message>
        <source>It looks like %1 got injured.</source>
        <translation>On dirait que %1 s&apos;est blessé.</translation>
    </message>
    <message>
        <source>But he can stay in the game.</source>
        <translation>Mais il peut rester dans le match.</translation>
    </message>
    <message>
        <source>And he needs to leave the game.</source>
        <translation>Et il doit quitter le match.</translation>
    </message>
    <message>
        <source>The game will continue with a faceoff.</source>
        <translation>Le jeu reprendra par une mise en jeu.</translation>
    </message>
    <message>
        <source>And we&apos;ll have a faceoff.</source>
        <translation>Et nous aurons une mise en jeu.</translation>
    </message>
    <message>
        <source>It is the first start of the season for %1.</source>
        <translation>C&apos;est le premier départ de la saison pour %1.</translation>
    </message>
    <message>
        <source>We are ready to drop the puck!</source>
        <translation>La rondelle est prête à tomber !</translation>
    </message>
    <message>
        <source>second</source>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>third</source>
        <translation>troisième</translation>
    </message>
    <message>
        <source>**We are back for the %1 period. The game is tied at %2.</source>
        <translation>**Nous sommes de retour pour la %1 période. Le match est à égalité %2.</translation>
    </message>
    <message>
        <source>**We are back for the %1 period. The home-team %2 %3 the %4 %5 - %6.</source>
        <translation>**Nous sommes de retour pour la %1 période. Les %2, à domicile, %3 les %4 %5 - %6.</translation>
    </message>
    <message>
        <source>lead</source>
        <translation>mènent contre</translation>
    </message>
    <message>
        <source>trail</source>
        <translation>tirent de l&apos;arrière contre</translation>
    </message>
    <message>
        <source>**We are back for Overtime. The game is tied at %1.</source>
        <translation>**Nous sommes de retour pour la prolongation. Le match est à égalité %1.</translation>
    </message>
    <message>
        <source>**That&apos;s the end of the </source>
        <translation>**C&apos;est la fin de la </translation>
    </message>
    <message>
        <source>first period</source>
        <translation>première période</translation>
    </message>
    <message>
        <source>second period</source>
        <translation>deuxième période</translation>
    </message>
    <message>
        <source>**The game is tied and we go to overtime.</source>
        <translation>**Le match est à égalité, nous allons en prolongation.</translation>
    </message>
    <message>
        <source>**The overtime is over!</source>
        <translation>**La prolongation est terminée !</translation>
    </message>
    <message>
        <source>**The final score in regulation time is %1 - %2.</source>
        <translation>**Le pointage à la fin du temps réglementaire est de %1 - %2.</translation>
    </message>
    <message>
        <source>**We go to the shootout.</source>
        <translation>**Nous allons en tirs de barrage.</translation>
    </message>
    <message>
        <source>**The game is still tied and we continue overtime.</source>
        <translation>**Le match est toujours à égalité, la prolongation continue.</translation>
    </message>
    <message>
        <source>**Overtime is over, we go into the Shootout!</source>
        <translation>**La prolongation est terminée, place aux tirs de barrage !</translation>
    </message>
    <message>
        <source>**The game will be decided in a shootout.</source>
        <translation>**Le match sera décidé en tirs de barrage.</translation>
    </message>
    <message>
        <source>**The game is over.</source>
        <translation>**Le match est terminé.</translation>
    </message>
    <message>
        <source>**The final score is %1 - %2.</source>
        <translation>**Pointage final : %1 - %2.</translation>
    </message>
    <message>
        <source>**The final score is %1 - %2 for %3.</source>
        <translation>**Pointage final : %1 - %2 pour %3.</translation>
    </message>
    <message>
        <source>OT</source>
        <translation>Prol.</translation>
    </message>
    <message>
        <source>#It&apos;s goal number %1 this season.</source>
        <translation>#C&apos;est son %1e but de la saison.</translation>
    </message>
    <message>
        <source>#It&apos;s his first goal this season...</source>
        <translation>#C&apos;est son premier but de la saison...</translation>
    </message>
    <message>
        <source>#It&apos;s goal number %1 in the playoffs.</source>
        <translation>#C&apos;est son %1e but des séries.</translation>
    </message>
    <message>
        <source>#It&apos;s his first goal in this playoffs...</source>
        <translation>#C&apos;est son premier but de ces séries...</translation>
    </message>
    <message>
        <source>#It&apos;s goal number %1 in relegation.</source>
        <translation>#C&apos;est son %1e but en relégation.</translation>
    </message>
    <message>
        <source>#It&apos;s his first goal in the relegation...</source>
        <translation>#C&apos;est son premier but en relégation...</translation>
    </message>
    <message>
        <source>#It&apos;s goal number %1 in the pre-season.</source>
        <translation>#C&apos;est son %1e but en pré-saison.</translation>
    </message>
    <message>
        <source>#It&apos;s his first goal in pre-season...</source>
        <translation>#C&apos;est son premier but en pré-saison...</translation>
    </message>
    <message>
        <source>#He was assisted by %1 and %2.</source>
        <translation>#Avec des passes de %1 et de %2.</translation>
    </message>
    <message>
        <source>#He was assisted by %1.</source>
        <translation>#Avec une passe de %1.</translation>
    </message>
    <message>
        <source>#The goal was unassisted.</source>
        <translation>#Le but a été marqué sans aide.</translation>
    </message>
    <message>
        <source>#The game is now tied at %1</source>
        <translation>#Le match est maintenant à égalité %1</translation>
    </message>
    <message>
        <source>#%1 pulls within just one goal. The new score is %2 - %3.</source>
        <translation>#%1 revient à un but. Le nouveau pointage est %2 - %3.</translation>
    </message>
    <message>
        <source>#%1 still trails by two goals. The new score is %2 - %3.</source>
        <translation>#%1 tire encore de l&apos;arrière par deux buts. Le nouveau pointage est %2 - %3.</translation>
    </message>
    <message>
        <source>#%1 still with a comfortable lead. The new score is %2 - %3.</source>
        <translation>#%1 conserve une avance confortable. Le nouveau pointage est %2 - %3.</translation>
    </message>
    <message>
        <source>#%1 takes the one goal lead. The new score is %2 - %3.</source>
        <translation>#%1 prend les devants par un but. Le nouveau pointage est %2 - %3.</translation>
    </message>
    <message>
        <source>#%1 with a two goal lead now. The new score is %2 - %3.</source>
        <translation>#%1 mène maintenant par deux buts. Le nouveau pointage est %2 - %3.</translation>
    </message>
    <message>
        <source>#%1 with a comfortable lead now. The new score is %2 - %3.</source>
        <translation>#%1 possède maintenant une avance confortable. Le nouveau pointage est %2 - %3.</translation>
    </message>
    <message>
        <source>Trading Deadline</source>
        <translation>Date limite des échanges</translation>
    </message>
    <message>
        <source>Submit Protection Lists</source>
        <translation>Remettre les listes de protection</translation>
    </message>
    <message>
        <source>The player keeps the puck (HIT)!</source>
        <translation>Le joueur garde la rondelle (mise en échec) !</translation>
    </message>
    <message>
        <source>Process Draft...</source>
        <translation>Repêchage en cours…</translation>
    </message>
    <message>
        <source>The %1 pull their goalie for an extra attacker!</source>
        <translation>Les %1 retirent leur gardien pour un attaquant supplémentaire !</translation>
    </message>
    <message>
        <source>The %1 goalie is back in the net.</source>
        <translation>Le gardien des %1 regagne sa cage.</translation>
    </message>
    <message>
        <source>two minute minor </source>
        <translation>pénalité mineure de deux minutes </translation>
    </message>
    <message>
        <source>four minute double minor </source>
        <translation>double mineure de quatre minutes </translation>
    </message>
    <message>
        <source>five minute major </source>
        <translation>pénalité majeure de cinq minutes </translation>
    </message>
    <message>
        <source>We have a %1penalty to %2 for %3.</source>
        <translation>Nous avons une %1à %2 pour %3.</translation>
    </message>
    <message>
        <source>No Defender - no Penalty</source>
        <translation>Pas de défenseur, pas de pénalité</translation>
    </message>
    <message>
        <source>Looks like there is an additional Misconduct penalty.</source>
        <translation>On dirait qu&apos;il y a aussi une pénalité d&apos;inconduite.</translation>
    </message>
    <message>
        <source>%1 is out of the game!</source>
        <translation>%1 est expulsé du match !</translation>
    </message>
    <message>
        <source>The puck is still loose!</source>
        <translation>La rondelle est toujours libre !</translation>
    </message>
    <message>
        <source>Process Next Season</source>
        <translation>Préparation de la saison suivante</translation>
    </message>
    <message>
        <source>The offense player keeps the puck (GA)!</source>
        <translation>L&apos;attaquant garde la rondelle (GA) !</translation>
    </message>
    <message>
        <source>The player keeps the puck (TA)!</source>
        <translation>Le joueur garde la rondelle (TA) !</translation>
    </message>
    <message>
        <source>Offside!</source>
        <translation>Hors-jeu !</translation>
    </message>
    <message>
        <source>The player keeps the puck (FP)!</source>
        <translation>Le joueur garde la rondelle (FP) !</translation>
    </message>
    <message>
        <source>Puck goes over the glass!</source>
        <translation>La rondelle passe par-dessus la baie vitrée !</translation>
    </message>
</context>
<context>
    <name>CTeam</name>
    <message>
        <source>Championship</source>
        <translation>Championnat</translation>
    </message>
    <message>
        <source>Playoffs</source>
        <translation>Séries éliminatoires</translation>
    </message>
    <message>
        <source>Upper Third</source>
        <translation>Tiers supérieur</translation>
    </message>
    <message>
        <source>Playoff Race</source>
        <translation>Course aux séries</translation>
    </message>
    <message>
        <source>Upper Half</source>
        <translation>Moitié supérieure</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Reconstruction</translation>
    </message>
    <message>
        <source>Avoid The Bottom Quarter</source>
        <translation>Éviter le dernier quart</translation>
    </message>
    <message>
        <source>Stay In The League</source>
        <translation>Maintien dans la ligue</translation>
    </message>
    <message>
        <source>Signed from %1</source>
        <translation>Acquis de %1</translation>
    </message>
    <message>
        <source>Signing</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>%1  -  %2  -  %3  -  Round: %4</source>
        <translation>%1  -  %2  -  %3  -  Ronde : %4</translation>
    </message>
    <message>
        <source>%1%2 Round Draft Pick (%3), %4 %5</source>
        <translation>Choix de %1%2 ronde (%3), %4 %5</translation>
    </message>
    <message>
        <source>none.</source>
        <translation>aucun.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>years</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>%1 Rimeholt Online League</source>
        <translation>%1 Ligue en ligne Rimeholt</translation>
    </message>
    <message>
        <source>%1 Roster</source>
        <translation>%1 Effectif</translation>
    </message>
    <message>
        <source>%1 Standings</source>
        <translation>%1 Classement</translation>
    </message>
    <message>
        <source>%1 Schedule</source>
        <translation>%1 Calendrier</translation>
    </message>
    <message>
        <source>%1 Skater</source>
        <translation>%1 – patineurs</translation>
    </message>
    <message>
        <source>%1 Goalies</source>
        <translation>%1 – gardiens</translation>
    </message>
    <message>
        <source>forward lines</source>
        <translation>trios</translation>
    </message>
    <message>
        <source>defence pairs</source>
        <translation>paires de défenseurs</translation>
    </message>
    <message>
        <source>5 on 4 power play</source>
        <translation>avantage numérique à 5 contre 4</translation>
    </message>
    <message>
        <source>5 on 3 power play</source>
        <translation>avantage numérique à 5 contre 3</translation>
    </message>
    <message>
        <source>4 on 5 penalty kill</source>
        <translation>désavantage numérique à 4 contre 5</translation>
    </message>
    <message>
        <source>3 on 5 penalty kill</source>
        <translation>désavantage numérique à 3 contre 5</translation>
    </message>
    <message>
        <source>four on four</source>
        <translation>quatre contre quatre</translation>
    </message>
    <message>
        <source>extra attackers</source>
        <translation>attaquants supplémentaires</translation>
    </message>
    <message>
        <source>shootout order</source>
        <translation>ordre des tirs de barrage</translation>
    </message>
    <message>
        <source>goalies</source>
        <translation>gardiens</translation>
    </message>
    <message>
        <source>st</source>
        <comment>ordinal ending of 1</comment>
        <translation>re</translation>
    </message>
    <message>
        <source>nd</source>
        <comment>ordinal ending of 2</comment>
        <translation>e</translation>
    </message>
    <message>
        <source>rd</source>
        <comment>ordinal ending of 3</comment>
        <translation>e</translation>
    </message>
    <message>
        <source>th</source>
        <comment>ordinal ending of 4 and on</comment>
        <translation>e</translation>
    </message>
    <message>
        <source>%1, %2 Point, %3</source>
        <translation>%1, %2 point, %3</translation>
    </message>
    <message>
        <source>%1, %2 Points, %3</source>
        <translation>%1, %2 points, %3</translation>
    </message>
    <message>
        <source>%1, %2 Pt</source>
        <translation>%1, %2 pt</translation>
    </message>
    <message>
        <source>%1, %2 Pts</source>
        <translation>%1, %2 pts</translation>
    </message>
    <message>
        <source>%1 players dressed, %2 allowed</source>
        <translation>%1 joueurs en uniforme, %2 permis</translation>
    </message>
    <message>
        <source>%1 of %2 fit goalies dressed</source>
        <translation>%1 des %2 gardiens en forme en uniforme</translation>
    </message>
    <message>
        <source>no starting goalie</source>
        <translation>aucun gardien partant</translation>
    </message>
    <message>
        <source>no backup goalie</source>
        <translation>aucun gardien substitut</translation>
    </message>
    <message>
        <source>%1 in both goalie slots</source>
        <translation>%1 aux deux postes de gardien</translation>
    </message>
    <message>
        <source>%1 in goal is not dressed or cannot play</source>
        <translation>%1, devant le filet, n&apos;est pas en uniforme ou ne peut pas jouer</translation>
    </message>
    <message>
        <source>%1, a skater, in goal</source>
        <translation>%1, un joueur, devant le filet</translation>
    </message>
    <message>
        <source>an open spot in the %1</source>
        <translation>un poste vacant dans le %1</translation>
    </message>
    <message>
        <source>%1 in the %2 is not dressed or cannot play</source>
        <translation>%1, dans le %2, n&apos;est pas en uniforme ou ne peut pas jouer</translation>
    </message>
    <message>
        <source>goalie %1 in the %2</source>
        <translation>le gardien %1 dans le %2</translation>
    </message>
    <message>
        <source>%1 on two lines</source>
        <translation>%1 dans deux trios</translation>
    </message>
    <message>
        <source>Signing not Possible</source>
        <translation>Signature impossible</translation>
    </message>
    <message>
        <source>I don&apos;t want to move to a different continent</source>
        <translation>Je ne veux pas déménager sur un autre continent</translation>
    </message>
    <message>
        <source>You don&apos;t own the league rights</source>
        <translation>Vous ne détenez pas les droits dans cette ligue</translation>
    </message>
    <message>
        <source>Scout appraisal: </source>
        <translation>Avis du dépisteur : </translation>
    </message>
    <message>
        <source>Your Scout %1 thinks that the %2 have a weakness at %3</source>
        <translation>Votre dépisteur %1 estime que les %2 ont une faiblesse au poste de %3</translation>
    </message>
    <message>
        <source>Your scout %1 thinks that the %2 have no real weakness</source>
        <translation>Votre dépisteur %1 estime que les %2 n&apos;ont pas de réelle faiblesse</translation>
    </message>
    <message>
        <source>%1s current total payroll is %2 and as rumor has it a budget of %3.</source>
        <translation>La masse salariale des %1 est actuellement de %2 et leur budget serait de %3, dit-on.</translation>
    </message>
    <message>
        <source>%1: We want %2 for %3.</source>
        <translation>%1 : Nous voulons %2 pour %3.</translation>
    </message>
    <message>
        <source>They will never accept this offer!</source>
        <translation>Ils n&apos;accepteront jamais cette offre !</translation>
    </message>
    <message>
        <source>It&apos;s hardly likely that they will accept this offer.</source>
        <translation>Il est peu probable qu&apos;ils acceptent cette offre.</translation>
    </message>
    <message>
        <source>Maybe I am wrong, but I don&apos;t think that they will accept this offer.</source>
        <translation>Je me trompe peut-être, mais je ne crois pas qu&apos;ils acceptent cette offre.</translation>
    </message>
    <message>
        <source>I think this is a well balanced offer.</source>
        <translation>Je pense que c&apos;est une offre équilibrée.</translation>
    </message>
    <message>
        <source>I think that they will probably accept this offer.</source>
        <translation>Je pense qu&apos;ils accepteront probablement cette offre.</translation>
    </message>
    <message>
        <source>It&apos;s very likely that they will accept this offer.</source>
        <translation>Il est très probable qu&apos;ils acceptent cette offre.</translation>
    </message>
    <message>
        <source>I&apos;m sure that they will accept this offer.</source>
        <translation>Je suis sûr qu&apos;ils accepteront cette offre.</translation>
    </message>
    <message>
        <source>I think we&apos;re offering way too much!</source>
        <translation>Je pense que nous offrons beaucoup trop !</translation>
    </message>
    <message>
        <source>%1: </source>
        <translation>%1 : </translation>
    </message>
    <message>
        <source>%1 of %2 goalies dressed</source>
        <translation>%1 gardien(s) sur %2 en uniforme</translation>
    </message>
    <message>
        <source>%1 of %2 skaters dressed</source>
        <translation>%1 patineur(s) sur %2 en uniforme</translation>
    </message>
    <message>
        <source>%1 is too young! He can be signed for the %2 season.</source>
        <translation>%1 est trop jeune ! Il pourra être mis sous contrat à partir de la saison %2.</translation>
    </message>
    <message>
        <source>%1 is too old!</source>
        <translation>%1 est trop âgé !</translation>
    </message>
    <message>
        <source>starting goalie</source>
        <translation>gardien partant</translation>
    </message>
    <message>
        <source>backup goalie</source>
        <translation>gardien auxiliaire</translation>
    </message>
    <message>
        <source>%1, place %2</source>
        <translation>%1, place %2</translation>
    </message>
</context>
<context>
    <name>CTournament</name>
    <message>
        <source>First Round</source>
        <translation>Premier tour</translation>
    </message>
    <message>
        <source>Second Round</source>
        <translation>Deuxième tour</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>Finale</translation>
    </message>
    <message>
        <source>Loss OT</source>
        <translation>Déf. prol.</translation>
    </message>
    <message>
        <source>Loss PS</source>
        <translation>Déf. TB</translation>
    </message>
    <message>
        <source>BLANK</source>
        <translation>VIDE</translation>
    </message>
    <message>
        <source>Round Of Sixteen</source>
        <translation>Huitièmes de finale</translation>
    </message>
    <message>
        <source>Quarterfinals</source>
        <translation>Quarts de finale</translation>
    </message>
    <message>
        <source>Semifinals</source>
        <translation>Demi-finales</translation>
    </message>
    <message>
        <source>Finals</source>
        <translation>Finale</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Victoires</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Défaites</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Goals F</source>
        <translation>Buts pour</translation>
    </message>
    <message>
        <source>Goals A</source>
        <translation>Buts contre</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Diff.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>S/O</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Séquence</translation>
    </message>
    <message>
        <source>Player Promoted Rel1.</source>
        <translation>Joueur rappelé (relégation, club-école 1).</translation>
    </message>
    <message>
        <source>Player Promoted Rel2.</source>
        <translation>Joueur rappelé (relégation, club-école 2).</translation>
    </message>
    <message>
        <source>Player Promoted Rel.</source>
        <translation>Joueur rappelé (relégation).</translation>
    </message>
</context>
<context>
    <name>CTradeOffer</name>
    <message>
        <source>The offer is not interesting and it is no basis for negotiations!</source>
        <translation>L&apos;offre est sans intérêt et ne peut servir de base à une négociation !</translation>
    </message>
    <message>
        <source>We can&apos;t add so much money to our payroll.</source>
        <translation>Nous ne pouvons pas ajouter autant d&apos;argent à notre masse salariale.</translation>
    </message>
    <message>
        <source>We are not interested in the offered players.</source>
        <translation>Les joueurs proposés ne nous intéressent pas.</translation>
    </message>
    <message>
        <source>We are not interested in the offered player.</source>
        <translation>Le joueur proposé ne nous intéresse pas.</translation>
    </message>
    <message>
        <source>We can&apos;t remove so much money from our payroll.</source>
        <translation>Nous ne pouvons pas retirer autant d&apos;argent de notre masse salariale.</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Échange</translation>
    </message>
    <message>
        <source>Transfer (%1)</source>
        <translation>Transfert (%1)</translation>
    </message>
</context>
<context>
    <name>CTrainingSchedule</name>
    <message>
        <source>Very Easy</source>
        <translation>Très facile</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Above Average</source>
        <translation>Supérieur</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Very Hard</source>
        <translation>Très difficile</translation>
    </message>
    <message>
        <source>Extreme Hard</source>
        <translation>Extrêmement difficile</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>CalendarDay</name>
    <message>
        <source>YESTERDAY</source>
        <translation>HIER</translation>
    </message>
    <message>
        <source>TODAY</source>
        <translation>AUJOURD&apos;HUI</translation>
    </message>
    <message>
        <source>NO GAME</source>
        <translation>PAS DE MATCH</translation>
    </message>
</context>
<context>
    <name>CloseGameDialog</name>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Press Yes again to quit without saving.</source>
        <translation>Appuyez de nouveau sur Oui pour quitter sans enregistrer.</translation>
    </message>
    <message>
        <source>The game is saved before the program closes.</source>
        <translation>La partie est enregistrée avant la fermeture du programme.</translation>
    </message>
</context>
<context>
    <name>ClubMoneyTipText</name>
    <message>
        <source>Player payroll %1: the season&apos;s salary bill of the organisation.
  %2 paid to its players so far this season
  %3 still to pay them by their contracts to the season&apos;s end
The roster&apos;s salary adds up the contracts&apos; cap hits as they stand today.</source>
        <translation>Masse salariale %1 : la facture salariale de l&apos;organisation pour la saison.
  %2 versés à ses joueurs jusqu&apos;ici cette saison
  %3 encore à leur verser selon leurs contrats jusqu&apos;à la fin de la saison
Le salaire de l&apos;effectif additionne les impacts sur le plafond des contrats tels qu&apos;ils sont aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>Salary cap today: %1.
The league&apos;s cap is %2; the cap room the club left unused on the days played so far adds %3.</source>
        <translation>Plafond salarial aujourd&apos;hui : %1.
Le plafond de la ligue est de %2 ; la marge que le club n&apos;a pas utilisée les jours déjà joués ajoute %3.</translation>
    </message>
    <message>
        <source>Salary cap today: %1.
The league&apos;s cap is %2; what the club spent above it on the days played so far takes away %3.</source>
        <translation>Plafond salarial aujourd&apos;hui : %1.
Le plafond de la ligue est de %2 ; ce que le club a dépensé au-delà les jours déjà joués retire %3.</translation>
    </message>
    <message>
        <source>Salary cap today: %1.
The league&apos;s cap is %2; outside the regular season the rules allow %3 above it.</source>
        <translation>Plafond salarial aujourd&apos;hui : %1.
Le plafond de la ligue est de %2 ; hors saison régulière, les règles permettent %3 de plus.</translation>
    </message>
    <message>
        <source>Salary cap today: %1, the league&apos;s cap.</source>
        <translation>Plafond salarial aujourd&apos;hui : %1, celui de la ligue.</translation>
    </message>
    <message>
        <source>Salary %1:</source>
        <translation>Salaires %1 :</translation>
    </message>
    <message>
        <source>  %1 for the players on this list</source>
        <translation>  %1 pour les joueurs de cette liste</translation>
    </message>
    <message>
        <source>  %1 for players on waivers</source>
        <translation>  %1 pour les joueurs au ballottage</translation>
    </message>
    <message>
        <source>  %1 for the organisation&apos;s players at other clubs (buried in the minors or on loan)</source>
        <translation>  %1 pour les joueurs de l&apos;organisation dans d&apos;autres clubs (dans les mineures ou prêtés)</translation>
    </message>
    <message>
        <source>  %1 for injured players, counted while the club is below the floor</source>
        <translation>  %1 pour les blessés, comptés tant que le club est sous le plancher</translation>
    </message>
    <message>
        <source>  %1 in cap penalties and compensation owed</source>
        <translation>  %1 de pénalités au plafond et d&apos;indemnités dues</translation>
    </message>
    <message numerus="yes">
        <source>  %1 for %n player(s) of the roster that the filter hides from this list</source>
        <translation>
            <numerusform>  %1 pour %n joueur de l&apos;effectif que le filtre masque dans cette liste</numerusform>
            <numerusform>  %1 pour %n joueurs de l&apos;effectif que le filtre masque dans cette liste</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ContractOfferScreen</name>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>City of Birth</source>
        <translation>Ville de naissance</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationalité</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Shoots / Glove</source>
        <translation>Lance / Mitaine</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>Happiness</source>
        <translation>Satisfaction</translation>
    </message>
    <message>
        <source>Team Role</source>
        <translation>Rôle dans l&apos;équipe</translation>
    </message>
    <message>
        <source>Reputation</source>
        <translation>Réputation</translation>
    </message>
    <message>
        <source>Health Status</source>
        <translation>État de santé</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Payroll Budget</source>
        <translation>Budget salarial</translation>
    </message>
    <message>
        <source>Current Payroll</source>
        <translation>Masse salariale actuelle</translation>
    </message>
    <message>
        <source>Compensation</source>
        <translation>Indemnités</translation>
    </message>
    <message>
        <source>Transfer Fees In</source>
        <translation>Transferts reçus</translation>
    </message>
    <message>
        <source>Transfer Fees Out</source>
        <translation>Transferts versés</translation>
    </message>
    <message>
        <source>Money Spare</source>
        <translation>Argent disponible</translation>
    </message>
    <message>
        <source>Cap Hit</source>
        <translation>Impact sur le plafond</translation>
    </message>
    <message>
        <source>Cap Hit Penalties</source>
        <translation>Pénalités sur le plafond</translation>
    </message>
    <message>
        <source>Salary Cap</source>
        <translation>Plafond salarial</translation>
    </message>
    <message>
        <source>OFFER CONTRACT</source>
        <translation>OFFRE</translation>
    </message>
    <message>
        <source>PERSONAL DETAILS</source>
        <translation>RENSEIGNEMENTS PERSONNELS</translation>
    </message>
    <message>
        <source>TEAM FINANCIAL INFO</source>
        <translation>FINANCES DE L&apos;ÉQUIPE</translation>
    </message>
    <message>
        <source>NEGOTIATION MOOD: </source>
        <translation>HUMEUR : </translation>
    </message>
    <message>
        <source>CONTRACT OFFER</source>
        <translation>OFFRE DE CONTRAT</translation>
    </message>
    <message>
        <source>Contract Type</source>
        <translation>Type de contrat</translation>
    </message>
    <message>
        <source>Number of Years</source>
        <translation>Nombre d&apos;années</translation>
    </message>
    <message>
        <source>Two Way</source>
        <translation>Deux volets</translation>
    </message>
    <message>
        <source>Year-by-Year Salary:</source>
        <translation>Salaire année par année :</translation>
    </message>
    <message>
        <source>Minors %1/%2</source>
        <translation>Mineures %1/%2</translation>
    </message>
    <message>
        <source>ADDITIONAL CLAUSES</source>
        <translation>AUTRES CLAUSES</translation>
    </message>
    <message>
        <source>Minor Option</source>
        <translation>Option mineure</translation>
    </message>
    <message>
        <source>Termination Clause</source>
        <translation>Clause de résiliation</translation>
    </message>
    <message>
        <source>No Trade Clause</source>
        <translation>Clause de non-échange</translation>
    </message>
    <message>
        <source>No Movement Clause</source>
        <translation>Clause de non-mouvement</translation>
    </message>
    <message>
        <source>Promised Role</source>
        <translation>Rôle promis</translation>
    </message>
    <message>
        <source>No Salary Cap</source>
        <translation>Aucun plafond salarial</translation>
    </message>
    <message>
        <source>Do you want to match this offer?</source>
        <translation>Voulez-vous égaler cette offre ?</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1 :</translation>
    </message>
    <message>
        <source>Not enough free space on the Protected List.</source>
        <translation>Pas assez de place sur la liste de protection.</translation>
    </message>
    <message>
        <source>Contract Maximum Limit reached.</source>
        <translation>Nombre maximal de contrats atteint.</translation>
    </message>
    <message>
        <source>%1 is not willing to consider overseas offers right now.</source>
        <translation>%1 ne veut pas étudier d&apos;offres d&apos;outre-mer pour le moment.</translation>
    </message>
    <message>
        <source>%1 is too young!</source>
        <translation>%1 est trop jeune !</translation>
    </message>
    <message>
        <source>%1 is too old!</source>
        <translation>%1 est trop âgé !</translation>
    </message>
    <message>
        <source>No contract possible: %1 must sign for at least %2 years.</source>
        <translation>Contrat impossible : %1 doit signer pour au moins %2 ans.</translation>
    </message>
    <message>
        <source>%1 has not yet been drafted!</source>
        <translation>%1 n&apos;a pas encore été repêché !</translation>
    </message>
    <message>
        <source>The %1 own the league rights of %2!</source>
        <translation>Les %1 détiennent les droits de %2 dans la ligue !</translation>
    </message>
    <message>
        <source>%1 is eligible for a junior contract. To sign him use Submit Offer.</source>
        <translation>%1 peut recevoir un contrat junior. Pour le mettre sous contrat, utilisez Soumettre l&apos;offre.</translation>
    </message>
    <message>
        <source>Sorry, I prefer to go to college.</source>
        <translation>Désolé, je préfère aller au collège.</translation>
    </message>
    <message>
        <source>Sorry, I prefer to play in europe.</source>
        <translation>Désolé, je préfère jouer en Europe.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>This contract demand exceeds your budget!</source>
        <translation>Cette exigence dépasse votre budget !</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 agrees to a new contract from next season.</source>
        <translation>%1 accepte un nouveau contrat à partir de la saison prochaine.</translation>
    </message>
    <message>
        <source>%1 will answer your offer within 1 day.</source>
        <translation>%1 répondra à votre offre d&apos;ici un jour.</translation>
    </message>
    <message>
        <source>%1 will answer your offer within %2 days.</source>
        <translation>%1 répondra à votre offre d&apos;ici %2 jours.</translation>
    </message>
    <message>
        <source>%1 has signed with %2.</source>
        <translation>%1 a signé avec les %2.</translation>
    </message>
    <message>
        <source>%1 will answer your offer soon.</source>
        <translation>%1 répondra bientôt à votre offre.</translation>
    </message>
    <message>
        <source>%1 has turned down your offer.</source>
        <translation>%1 a refusé votre offre.</translation>
    </message>
    <message>
        <source>Contract Offer</source>
        <translation>Offre de contrat</translation>
    </message>
    <message>
        <source>SUBMIT OFFER</source>
        <translation>SOUMETTRE</translation>
    </message>
    <message>
        <source>MATCH OFFER</source>
        <translation>ÉGALER</translation>
    </message>
    <message>
        <source>ASK FOR RESPONSE</source>
        <translation>RELANCER</translation>
    </message>
    <message>
        <source>MEET DEMAND</source>
        <translation>ACCEPTER</translation>
    </message>
    <message>
        <source>RESET CHANGES</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>GO TO PLAYER PROFILE</source>
        <translation>VOIR LA FICHE</translation>
    </message>
    <message>
        <source> None</source>
        <translation> Aucune</translation>
    </message>
</context>
<context>
    <name>CreateTeamFile</name>
    <message>
        <source>MANAGE TEAMFILES</source>
        <translation>GÉRER LES FICHIERS D&apos;ÉQUIPE</translation>
    </message>
    <message>
        <source>Create %1 Teamfile</source>
        <translation>Créer le fichier d&apos;équipe %1</translation>
    </message>
    <message>
        <source>Create Teamfile</source>
        <translation>Créer le fichier d&apos;équipe</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Import Teamfiles</source>
        <translation>Importer les fichiers d&apos;équipe</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>UPLOAD / DOWNLOAD TEAMFILES</source>
        <translation>ENVOYER / TÉLÉCHARGER LES FICHIERS</translation>
    </message>
    <message>
        <source>Enter Address</source>
        <translation>Adresse du serveur</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Recevoir</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>GENERATE OUTPUT</source>
        <translation>GÉNÉRER LES EXPORTS</translation>
    </message>
    <message>
        <source>Create CSV Output</source>
        <translation>Créer les fichiers CSV</translation>
    </message>
    <message>
        <source>Create HTML Output</source>
        <translation>Créer les pages HTML</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Teamfile successfully created</source>
        <translation>Fichier d&apos;équipe créé</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The teamfile could not be written.</source>
        <translation>Le fichier d&apos;équipe n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Download finished.</source>
        <translation>Téléchargement terminé.</translation>
    </message>
    <message>
        <source>Upload Not Possible</source>
        <translation>Envoi impossible</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Upload Finished.</source>
        <translation>Envoi terminé.</translation>
    </message>
    <message>
        <source>Export Done</source>
        <translation>Export terminé</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Nothing could be written to
%1</source>
        <translation>Rien n&apos;a pu être écrit dans
%1</translation>
    </message>
    <message>
        <source>The CSV files were written to
%1</source>
        <translation>Les fichiers CSV ont été écrits dans
%1</translation>
    </message>
    <message>
        <source>The league pages were written to
%1</source>
        <translation>Les pages de la ligue ont été écrites dans
%1</translation>
    </message>
    <message>
        <source>Create Player Bios</source>
        <translation>Création des fiches de joueurs</translation>
    </message>
    <message>
        <source>Create Player Ratings</source>
        <translation>Création des cotes des joueurs</translation>
    </message>
    <message>
        <source>Create Skater Stats</source>
        <translation>Création des statistiques des patineurs</translation>
    </message>
    <message>
        <source>Create Goalie Stats</source>
        <translation>Création des statistiques des gardiens</translation>
    </message>
    <message>
        <source>Create Injured Player</source>
        <translation>Création de la liste des blessés</translation>
    </message>
    <message>
        <source>Create Personnel Bios</source>
        <translation>Création des fiches du personnel</translation>
    </message>
    <message>
        <source>Create Teams</source>
        <translation>Création des équipes</translation>
    </message>
    <message>
        <source>Create Leagues</source>
        <translation>Création des ligues</translation>
    </message>
    <message>
        <source>Create Schedules</source>
        <translation>Création des calendriers</translation>
    </message>
    <message>
        <source>Create Injuries</source>
        <translation>Création des blessures</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>%1 file successfully imported.</source>
        <translation>%1 fichier importé avec succès.</translation>
    </message>
    <message>
        <source>%1 files successfully imported.</source>
        <translation>%1 fichiers importés avec succès.</translation>
    </message>
    <message>
        <source>%1 file successfully imported. The following teamfiles are invalid:</source>
        <translation>%1 fichier importé avec succès. Les fichiers d&apos;équipe suivants sont invalides :</translation>
    </message>
    <message>
        <source>%1 files successfully imported. The following teamfiles are invalid:</source>
        <translation>%1 fichiers importés avec succès. Les fichiers d&apos;équipe suivants sont invalides :</translation>
    </message>
    <message>
        <source>File %1 of %2: %3 / %4</source>
        <translation>Fichier %1 de %2 : %3 / %4</translation>
    </message>
    <message>
        <source>Nothing to Import</source>
        <translation>Rien à importer</translation>
    </message>
    <message>
        <source>No team file was waiting to be imported: the clubs&apos; files go into the import folder first.</source>
        <translation>Aucun fichier d&apos;équipe n&apos;attendait d&apos;être importé : les fichiers des clubs vont d&apos;abord dans le dossier d&apos;import.</translation>
    </message>
</context>
<context>
    <name>CreditsScreen</name>
    <message>
        <source>Rimeholt Credits</source>
        <translation>Rimeholt – Générique</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>RESEARCH / TESTING</source>
        <translation>RECHERCHE / TESTS</translation>
    </message>
    <message>
        <source>Lead Developers</source>
        <translation>Développeurs principaux</translation>
    </message>
    <message>
        <source>The Rimeholt 2014 development team</source>
        <translation>L&apos;équipe de développement de Rimeholt 2014</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Producteur</translation>
    </message>
    <message>
        <source>Marketing &amp; PR</source>
        <translation>Marketing et RP</translation>
    </message>
    <message>
        <source>Artwork &amp; Design</source>
        <translation>Graphisme et design</translation>
    </message>
    <message>
        <source>Skin, icons and rink drawn for this game</source>
        <translation>Habillage, icônes et patinoire dessinés pour ce jeu</translation>
    </message>
    <message>
        <source>Additional Coding</source>
        <translation>Programmation supplémentaire</translation>
    </message>
    <message>
        <source>Player and League Research:</source>
        <translation>Recherche joueurs et ligues :</translation>
    </message>
    <message>
        <source>Name Database:</source>
        <translation>Base des noms :</translation>
    </message>
    <message>
        <source>Name lists written for this game</source>
        <translation>Listes de noms écrites pour ce jeu</translation>
    </message>
    <message>
        <source>Injuries Database:</source>
        <translation>Base des blessures :</translation>
    </message>
    <message>
        <source>Injury list written for this game</source>
        <translation>Liste des blessures écrite pour ce jeu</translation>
    </message>
    <message>
        <source>Game Text:</source>
        <translation>Textes du jeu :</translation>
    </message>
    <message>
        <source>Commentary, news and hints written for this game</source>
        <translation>Commentaires, nouvelles et conseils écrits pour ce jeu</translation>
    </message>
    <message>
        <source>Testing:</source>
        <translation>Tests :</translation>
    </message>
    <message>
        <source>Every player who reports a fault</source>
        <translation>Chaque joueur qui signale un défaut</translation>
    </message>
    <message>
        <source>Additional Research and Data work:</source>
        <translation>Recherches et données supplémentaires :</translation>
    </message>
    <message>
        <source>Rimeholt 2014 (c) Tallowmere. All rights reserved.</source>
        <translation>Rimeholt 2014 (c) Tallowmere. Tous droits réservés.</translation>
    </message>
    <message>
        <source>The players, clubs and leagues that come with the game are fictional.</source>
        <translation>Les joueurs, clubs et ligues fournis avec le jeu sont fictifs.</translation>
    </message>
    <message>
        <source>Historical databases you add are the work of their own makers,</source>
        <translation>Les bases historiques que vous ajoutez sont l&apos;œuvre de leurs auteurs,</translation>
    </message>
    <message>
        <source>who keep every right to them; see the README that ships with the game.</source>
        <translation>qui en gardent tous les droits ; voir le README fourni avec le jeu.</translation>
    </message>
    <message>
        <source>README.md in the game&apos;s folder</source>
        <translation>README.md dans le dossier du jeu</translation>
    </message>
    <message>
        <source>TALLOWMERE TEAM</source>
        <translation>STUDIO TALLOWMERE</translation>
    </message>
</context>
<context>
    <name>DATABASE</name>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>The game has no name yet.</source>
        <translation>La partie n&apos;a pas encore de nom.</translation>
    </message>
    <message>
        <source>There is no folder for saved games.</source>
        <translation>Il n&apos;y a pas de dossier pour les parties enregistrées.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written.</source>
        <translation>Impossible d&apos;écrire dans le dossier « %1 ».</translation>
    </message>
    <message>
        <source>The game could not be saved: &quot;%1&quot; could not be written. The last save is unchanged.</source>
        <translation>La partie n&apos;a pas pu être enregistrée : « %1 » n&apos;a pas pu être écrit. La dernière sauvegarde est intacte.</translation>
    </message>
    <message>
        <source>Save Continents ...</source>
        <translation>Enregistrement des continents…</translation>
    </message>
    <message>
        <source>Save Nations ...</source>
        <translation>Enregistrement des pays…</translation>
    </message>
    <message>
        <source>Save States ...</source>
        <translation>Enregistrement des États…</translation>
    </message>
    <message>
        <source>Save Cities ...</source>
        <translation>Enregistrement des villes…</translation>
    </message>
    <message>
        <source>Save Regions ...</source>
        <translation>Enregistrement des régions…</translation>
    </message>
    <message>
        <source>Save Leagues ...</source>
        <translation>Enregistrement des ligues…</translation>
    </message>
    <message>
        <source>Save Teams ...</source>
        <translation>Enregistrement des équipes…</translation>
    </message>
    <message>
        <source>Save Players ...</source>
        <translation>Enregistrement des joueurs…</translation>
    </message>
    <message>
        <source>Save Templates ...</source>
        <translation>Enregistrement des modèles…</translation>
    </message>
    <message>
        <source>Save Personal ...</source>
        <translation>Enregistrement du personnel…</translation>
    </message>
    <message>
        <source>Save Retired Players ...</source>
        <translation>Enregistrement des joueurs retraités…</translation>
    </message>
    <message>
        <source>Save Rules ...</source>
        <translation>Enregistrement des règles…</translation>
    </message>
    <message>
        <source>Save Tournaments ...</source>
        <translation>Enregistrement des tournois…</translation>
    </message>
    <message>
        <source>Save Arenas ...</source>
        <translation>Enregistrement des arénas…</translation>
    </message>
    <message>
        <source>Save Drafts ...</source>
        <translation>Enregistrement des repêchages…</translation>
    </message>
    <message>
        <source>Save Trades ...</source>
        <translation>Enregistrement des échanges…</translation>
    </message>
    <message>
        <source>Save World ...</source>
        <translation>Enregistrement du monde…</translation>
    </message>
    <message>
        <source>Save Events ...</source>
        <translation>Enregistrement des événements…</translation>
    </message>
    <message>
        <source>Save News ...</source>
        <translation>Enregistrement des nouvelles…</translation>
    </message>
    <message>
        <source>Old Database Version!</source>
        <translation>Ancienne version de la base !</translation>
    </message>
    <message>
        <source>Damaged Save!</source>
        <translation>Sauvegarde endommagée !</translation>
    </message>
    <message>
        <source>This save is from an old version. Please start a new game.</source>
        <translation>Cette sauvegarde provient d&apos;une ancienne version. Veuillez commencer une nouvelle partie.</translation>
    </message>
    <message>
        <source>This save cannot be loaded: the file &quot;%1&quot; is missing or damaged. Nothing was changed.</source>
        <translation>Cette sauvegarde ne peut pas être chargée : le fichier « %1 » est absent ou endommagé. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Finished Loading ...</source>
        <translation>Chargement terminé…</translation>
    </message>
    <message>
        <source>Load Continents ...</source>
        <translation>Chargement des continents…</translation>
    </message>
    <message>
        <source>Load Cities ...</source>
        <translation>Chargement des villes…</translation>
    </message>
    <message>
        <source>Load States ...</source>
        <translation>Chargement des États…</translation>
    </message>
    <message>
        <source>Load Nations ...</source>
        <translation>Chargement des pays…</translation>
    </message>
    <message>
        <source>Load Regions ...</source>
        <translation>Chargement des régions…</translation>
    </message>
    <message>
        <source>Load Players ...</source>
        <translation>Chargement des joueurs…</translation>
    </message>
    <message>
        <source>Load Templates ...</source>
        <translation>Chargement des modèles…</translation>
    </message>
    <message>
        <source>Load Teams ...</source>
        <translation>Chargement des équipes…</translation>
    </message>
    <message>
        <source>Load Leagues ...</source>
        <translation>Chargement des ligues…</translation>
    </message>
    <message>
        <source>Load Personal ...</source>
        <translation>Chargement du personnel…</translation>
    </message>
    <message>
        <source>Load Retired Players ...</source>
        <translation>Chargement des joueurs retraités…</translation>
    </message>
    <message>
        <source>Load Rules ...</source>
        <translation>Chargement des règles…</translation>
    </message>
    <message>
        <source>Load Tournaments ...</source>
        <translation>Chargement des tournois…</translation>
    </message>
    <message>
        <source>Load Arenas ...</source>
        <translation>Chargement des arénas…</translation>
    </message>
    <message>
        <source>Load Drafts ...</source>
        <translation>Chargement des repêchages…</translation>
    </message>
    <message>
        <source>Load Trades ...</source>
        <translation>Chargement des échanges…</translation>
    </message>
    <message>
        <source>Load Events ...</source>
        <translation>Chargement des événements…</translation>
    </message>
    <message>
        <source>Load News ...</source>
        <translation>Chargement des nouvelles…</translation>
    </message>
    <message>
        <source>Import Names ...</source>
        <translation>Importation des noms…</translation>
    </message>
    <message>
        <source>has started a career as a hockey manager!</source>
        <translation>a commencé une carrière de directeur général au hockey !</translation>
    </message>
    <message>
        <source>has been appointed as manager of the %1!</source>
        <translation>a été nommé directeur général des %1 !</translation>
    </message>
    <message>
        <source>The microblog account could not be linked.</source>
        <translation>Le compte de microblogue n&apos;a pas pu être associé.</translation>
    </message>
    <message>
        <source>Microblog</source>
        <translation>Microblog</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Send your Tweet</source>
        <translation>Envoyez votre tweet</translation>
    </message>
    <message>
        <source>Your status could not be posted.</source>
        <translation>Votre statut n&apos;a pas pu être publié.</translation>
    </message>
    <message>
        <source>Your status was posted.</source>
        <translation>Votre statut a été publié.</translation>
    </message>
    <message>
        <source>The microblog service at %1 cannot be reached (%2). Check the connection, and the Host in %3.</source>
        <translation>Le service de microblog à %1 est injoignable (%2). Vérifiez la connexion et le Host dans %3.</translation>
    </message>
    <message>
        <source>The microblog service refused the game&apos;s signature (%1): the ConsumerKey and ConsumerSecret in %2 are not the ones the service gave this game, or the account must be linked again.</source>
        <translation>Le service de microblog a refusé la signature du jeu (%1) : la ConsumerKey et le ConsumerSecret de %2 ne sont pas ceux que le service a donnés à ce jeu, ou le compte doit être relié à nouveau.</translation>
    </message>
    <message>
        <source>The microblog service answered %1.</source>
        <translation>Le service de microblog a répondu %1.</translation>
    </message>
    <message>
        <source>No microblog service is set up. The installation names it in %1: the service&apos;s Host, and the ConsumerKey and ConsumerSecret the service gave this game (the README says how).</source>
        <translation>Aucun service de microblog n&apos;est configuré. L&apos;installation le désigne dans %1 : le Host du service, ainsi que la ConsumerKey et le ConsumerSecret que le service a donnés à ce jeu (le README explique comment).</translation>
    </message>
    <message>
        <source>The microblog account could not be linked. %1</source>
        <translation>Le compte de microblog n&apos;a pas pu être relié. %1</translation>
    </message>
    <message>
        <source>Your status could not be posted. %1</source>
        <translation>Votre statut n&apos;a pas pu être publié. %1</translation>
    </message>
</context>
<context>
    <name>DoneDialog</name>
    <message>
        <source>Confirmation!</source>
        <translation>Confirmation !</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Acquired players are on the designated for assignmet list (Roster Screen).</source>
        <translation>Les joueurs acquis figurent sur la liste « à affecter » (écran de l&apos;effectif).</translation>
    </message>
    <message>
        <source>Contract accepted!</source>
        <translation>Contrat accepté !</translation>
    </message>
    <message>
        <source>Contract renewed!</source>
        <translation>Contrat prolongé !</translation>
    </message>
    <message>
        <source>Contract offer canceled!</source>
        <translation>Offre de contrat annulée !</translation>
    </message>
    <message>
        <source>Offersheet matched!</source>
        <translation>Offre hostile égalée !</translation>
    </message>
    <message>
        <source>The player stays at your team.</source>
        <translation>Le joueur reste dans votre équipe.</translation>
    </message>
    <message>
        <source>Offersheet accepted!</source>
        <translation>Offre hostile acceptée !</translation>
    </message>
    <message>
        <source>The player will leave your team.</source>
        <translation>Le joueur va quitter votre équipe.</translation>
    </message>
    <message>
        <source>Trade accepted!</source>
        <translation>Échange accepté !</translation>
    </message>
    <message>
        <source>Trade canceled!</source>
        <translation>Échange annulé !</translation>
    </message>
    <message>
        <source>Report in process!</source>
        <translation>Rapport en préparation !</translation>
    </message>
    <message>
        <source>Not enough money!</source>
        <translation>Pas assez d&apos;argent !</translation>
    </message>
    <message>
        <source>You have exceeded your scouting budget.</source>
        <translation>Vous avez dépassé votre budget de dépistage.</translation>
    </message>
    <message>
        <source>Player claimed!</source>
        <translation>Joueur réclamé !</translation>
    </message>
    <message>
        <source>You will receive a pm with the result.</source>
        <translation>Vous recevrez le résultat par message.</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Terminé !</translation>
    </message>
</context>
<context>
    <name>DraftLogScreen</name>
    <message>
        <source>Draft Info</source>
        <translation>Infos repêchage</translation>
    </message>
    <message>
        <source>Skater Stats</source>
        <translation>Stats des patineurs</translation>
    </message>
    <message>
        <source>Goalie Stats</source>
        <translation>Statistiques des gardiens</translation>
    </message>
    <message>
        <source>Number of players: %1</source>
        <translation>Nombre de joueurs : %1</translation>
    </message>
</context>
<context>
    <name>DraftScreen</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Contrat</translation>
    </message>
    <message>
        <source>Health Status</source>
        <translation>État de santé</translation>
    </message>
    <message>
        <source>Skater Ratings</source>
        <translation>Cotes des patineurs</translation>
    </message>
    <message>
        <source>Goalie Ratings</source>
        <translation>Cotes des gardiens</translation>
    </message>
    <message>
        <source>Mental Ratings</source>
        <translation>Cotes mentales</translation>
    </message>
    <message>
        <source>Physical Ratings</source>
        <translation>Cotes physiques</translation>
    </message>
    <message>
        <source>Offensive Ratings</source>
        <translation>Cotes offensives</translation>
    </message>
    <message>
        <source>Defensive Ratings</source>
        <translation>Cotes défensives</translation>
    </message>
    <message>
        <source>Skater Stats 1</source>
        <translation>Patineurs 1</translation>
    </message>
    <message>
        <source>Skater Stats 2</source>
        <translation>Patineurs 2</translation>
    </message>
    <message>
        <source>Skater Stats 3</source>
        <translation>Patineurs 3</translation>
    </message>
    <message>
        <source>Goalie Stats</source>
        <translation>Statistiques des gardiens</translation>
    </message>
    <message>
        <source>Draft Info</source>
        <translation>Infos repêchage</translation>
    </message>
    <message>
        <source>STANDINGS</source>
        <translation>CLASSEMENT</translation>
    </message>
    <message>
        <source>SCHEDULE</source>
        <translation>CALENDRIER</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>REPÊCHAGE</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTRE</translation>
    </message>
    <message>
        <source>Draft Class</source>
        <translation>Cuvée du repêchage</translation>
    </message>
    <message>
        <source>Draft List</source>
        <translation>Liste de repêchage</translation>
    </message>
    <message>
        <source>PICK</source>
        <translation>CHOIX</translation>
    </message>
    <message>
        <source>RND</source>
        <translation>RDE</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>JOUEUR</translation>
    </message>
    <message>
        <source>AGE</source>
        <translation>ÂGE</translation>
    </message>
    <message>
        <source>OLD TEAM</source>
        <translation>ANC. ÉQUIPE</translation>
    </message>
    <message>
        <source>NEW TEAM</source>
        <translation>NOUV. ÉQUIPE</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>ÉQUIPE</translation>
    </message>
    <message>
        <source>FINISH DRAFT</source>
        <translation>TERMINER</translation>
    </message>
    <message>
        <source>CPU FINISH DRAFT</source>
        <translation>FIN PAR L&apos;IA</translation>
    </message>
    <message>
        <source>PICK UNTIL HUMAN</source>
        <translation>JUSQU&apos;À L&apos;HUMAIN</translation>
    </message>
    <message>
        <source>FORFEIT PICK</source>
        <translation>RENONCER</translation>
    </message>
    <message>
        <source>NEXT PICK</source>
        <translation>SUIVANT</translation>
    </message>
    <message>
        <source>USE DRAFT LIST</source>
        <translation>PAR LA LISTE</translation>
    </message>
    <message>
        <source>CLEAR DRAFT LIST</source>
        <translation>VIDER LA LISTE</translation>
    </message>
    <message>
        <source>PROTECT PLAYER</source>
        <translation>PROTÉGER</translation>
    </message>
    <message>
        <source>The %1 starts on %2.</source>
        <translation>Le %1 commence le %2.</translation>
    </message>
    <message>
        <source>The %1 has no draft.</source>
        <translation>La %1 n&apos;a pas de repêchage.</translation>
    </message>
    <message>
        <source>Payroll Budget %1 / Spare: %2</source>
        <translation>Budget salarial %1 / Marge : %2</translation>
    </message>
    <message>
        <source>Current Round: %1 (Goalie Draft)</source>
        <translation>Ronde actuelle : %1 (gardiens)</translation>
    </message>
    <message>
        <source>Current Round: %1 (Defender Draft)</source>
        <translation>Ronde actuelle : %1 (défenseurs)</translation>
    </message>
    <message>
        <source>Current Round: %1 (Forwards Draft)</source>
        <translation>Ronde actuelle : %1 (attaquants)</translation>
    </message>
    <message>
        <source>Current Round: %1 (Skater Draft)</source>
        <translation>Ronde actuelle : %1 (patineurs)</translation>
    </message>
    <message>
        <source>Change Draft List Position</source>
        <translation>Changer la place sur la liste</translation>
    </message>
    <message>
        <source>Pick %1</source>
        <translation>Repêcher %1</translation>
    </message>
    <message>
        <source>Remove %1 from Draft List</source>
        <translation>Retirer %1 de la liste de repêchage</translation>
    </message>
    <message>
        <source>Add %1 to Draft List</source>
        <translation>Ajouter %1 à la liste de repêchage</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>Please protect one additional player!</source>
        <translation>Veuillez protéger un joueur de plus !</translation>
    </message>
    <message>
        <source>Please select a Goalie!</source>
        <translation>Veuillez choisir un gardien !</translation>
    </message>
    <message>
        <source>Please select a Defender!</source>
        <translation>Veuillez choisir un défenseur !</translation>
    </message>
    <message>
        <source>Please select a forward!</source>
        <translation>Veuillez choisir un attaquant !</translation>
    </message>
    <message>
        <source>Please select a Skater!</source>
        <translation>Veuillez choisir un patineur !</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>Drafting</source>
        <translation>Repêchage en cours</translation>
    </message>
</context>
<context>
    <name>EnterGameNameDialog</name>
    <message>
        <source>Database:</source>
        <translation>Données :</translation>
    </message>
    <message>
        <source>Opening Day</source>
        <translation>Match d&apos;ouverture</translation>
    </message>
    <message>
        <source>Current (Mar. 5th)</source>
        <translation>Actuelle (5 mars)</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>ExpandLeagueDialog</name>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Surnom</translation>
    </message>
    <message>
        <source>Abbr.</source>
        <translation>Abrév.</translation>
    </message>
    <message>
        <source>Fan Loyalty</source>
        <translation>Fidélité</translation>
    </message>
    <message>
        <source>Market Size</source>
        <translation>Marché</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Arena Name</source>
        <translation>Nom de l&apos;aréna</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Number of protected Players:</source>
        <translation>Nombre de joueurs protégés :</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>Draft Rounds:</source>
        <translation>Rondes de repêchage :</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>Draft Mode:</source>
        <translation>Mode de repêchage :</translation>
    </message>
    <message>
        <source>Straight Draft</source>
        <translation>Ordre fixe</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>%1 Expansion Draft</source>
        <translation>Choix d&apos;expansion %1</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>A game needs a name: its folder and its place in the list of saved games take it.</source>
        <translation>Une partie a besoin d&apos;un nom : son dossier et sa place dans la liste des parties sauvegardées le portent.</translation>
    </message>
    <message>
        <source>Invalid Game Name!</source>
        <translation>Nom de partie invalide !</translation>
    </message>
    <message>
        <source>A game name can have at most %1 characters; this one has %2.</source>
        <translation>Un nom de partie compte au plus %1 caractères ; celui-ci en a %2.</translation>
    </message>
    <message>
        <source>control characters</source>
        <translation>des caractères de contrôle</translation>
    </message>
    <message>
        <source>A game name cannot contain %1.</source>
        <translation>Un nom de partie ne peut pas contenir %1.</translation>
    </message>
    <message>
        <source>A game name cannot begin or end with a dot.</source>
        <translation>Un nom de partie ne peut ni commencer ni finir par un point.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a name the system keeps for a device.</source>
        <translation>« %1 » est un nom que le système réserve à un périphérique.</translation>
    </message>
</context>
<context>
    <name>FilterDialog</name>
    <message>
        <source>Goalie</source>
        <translation>Gardien</translation>
    </message>
    <message>
        <source>Left Defender</source>
        <translation>Défenseur gauche</translation>
    </message>
    <message>
        <source>Right Defender</source>
        <translation>Défenseur droit</translation>
    </message>
    <message>
        <source>Left Wing</source>
        <translation>Ailier gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right Wing</source>
        <translation>Ailier droit</translation>
    </message>
    <message>
        <source>AGE</source>
        <translation>ÂGE</translation>
    </message>
    <message>
        <source>Minimum Age</source>
        <translation>Âge minimum</translation>
    </message>
    <message>
        <source>Maximum Age</source>
        <translation>Âge maximum</translation>
    </message>
    <message>
        <source>ABILITY / POTENTIAL</source>
        <translation>TALENT / POTENTIEL</translation>
    </message>
    <message>
        <source>Min Ability</source>
        <translation>Talent min.</translation>
    </message>
    <message>
        <source>Max Ability</source>
        <translation>Talent max.</translation>
    </message>
    <message>
        <source>Min Potential</source>
        <translation>Potentiel min.</translation>
    </message>
    <message>
        <source>Max Potential</source>
        <translation>Potentiel max.</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSITION</translation>
    </message>
    <message>
        <source>MISC</source>
        <translation>DIVERS</translation>
    </message>
    <message>
        <source>Signable</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationalité</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>EFFACER</translation>
    </message>
</context>
<context>
    <name>FinanceScreen</name>
    <message>
        <source>FINANCIAL SUMMARY</source>
        <translation>RÉSUMÉ FINANCIER</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Player Payroll</source>
        <translation>Masse salariale</translation>
    </message>
    <message>
        <source>Available money for Free Agents</source>
        <translation>Dispo. pour autonomes</translation>
    </message>
    <message>
        <source>Available money for Extensions</source>
        <translation>Disponible pour les prolongations</translation>
    </message>
    <message>
        <source>OWNER INFORMATION</source>
        <translation>PROPRIÉTAIRE</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom de famille</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationalité</translation>
    </message>
    <message>
        <source>Patience</source>
        <translation>Patience</translation>
    </message>
    <message>
        <source>Expectations</source>
        <translation>Attentes</translation>
    </message>
    <message>
        <source>Confidence</source>
        <translation>Confiance</translation>
    </message>
    <message>
        <source>GENERAL INFORMATION</source>
        <translation>GÉNÉRALITÉS</translation>
    </message>
    <message>
        <source>Market Size</source>
        <translation>Taille du marché</translation>
    </message>
    <message>
        <source>Fans</source>
        <translation>Partisans</translation>
    </message>
    <message>
        <source>Ticket Price</source>
        <translation>Prix des billets</translation>
    </message>
    <message>
        <source>BUDGET INFORMATION</source>
        <translation>BUDGET</translation>
    </message>
    <message>
        <source>Total Expenses to Date</source>
        <translation>Dépenses à ce jour</translation>
    </message>
    <message>
        <source>Remaining Expenses</source>
        <translation>Dépenses restantes</translation>
    </message>
    <message>
        <source>Proj. Budget Room</source>
        <translation>Marge budgétaire prévue</translation>
    </message>
    <message>
        <source>AVAILABLE FUNDS CALCULATION</source>
        <translation>CALCUL DES FONDS DISPONIBLES</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Liquidités</translation>
    </message>
    <message>
        <source>Player Compensation</source>
        <translation>Indemnités des joueurs</translation>
    </message>
    <message>
        <source>Offered Contracts</source>
        <translation>Contrats offerts</translation>
    </message>
    <message>
        <source>Transfer Fees In</source>
        <translation>Transferts reçus</translation>
    </message>
    <message>
        <source>Transfer Fees Out</source>
        <translation>Transferts versés</translation>
    </message>
    <message>
        <source>Money for Free Agents</source>
        <translation>Pour les autonomes</translation>
    </message>
    <message>
        <source>EXPENSES LISTING</source>
        <translation>DÉPENSES</translation>
    </message>
    <message>
        <source>Current Player Payroll</source>
        <translation>Salaires des joueurs</translation>
    </message>
    <message>
        <source>Total Player Expenses</source>
        <translation>Total joueurs</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Current Staff Payroll</source>
        <translation>Salaires du personnel</translation>
    </message>
    <message>
        <source>Staff Compensation</source>
        <translation>Indemnités du personnel</translation>
    </message>
    <message>
        <source>Total Staff Expenses</source>
        <translation>Total personnel</translation>
    </message>
    <message>
        <source>SALARY CAP INFORMATION</source>
        <translation>PLAFOND SALARIAL</translation>
    </message>
    <message>
        <source>Salary Cap</source>
        <translation>Plafond salarial</translation>
    </message>
    <message>
        <source>Salary Cap Spare</source>
        <translation>Marge au plafond</translation>
    </message>
    <message>
        <source>Salary Cap Spare Next</source>
        <translation>Marge (saison proch.)</translation>
    </message>
    <message>
        <source>ARENA INFORMATION</source>
        <translation>ARÉNA</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacité</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Luxury Boxes</source>
        <translation>Loges</translation>
    </message>
    <message>
        <source>Av. Attend.</source>
        <translation>Assistance moy.</translation>
    </message>
    <message>
        <source>Total Attend.</source>
        <translation>Assistance totale</translation>
    </message>
    <message>
        <source>Gate Revenue</source>
        <translation>Revenus de billetterie</translation>
    </message>
    <message>
        <source>Concessions Revenue</source>
        <translation>Revenus des concessions</translation>
    </message>
    <message>
        <source>Merchandising Revenue</source>
        <translation>Produits dérivés</translation>
    </message>
    <message>
        <source>Luxury Boxes Revenue</source>
        <translation>Revenus des loges</translation>
    </message>
    <message>
        <source>Total Revenue</source>
        <translation>Revenus totaux</translation>
    </message>
    <message>
        <source>TV DEALS</source>
        <translation>DROITS TÉLÉ</translation>
    </message>
    <message>
        <source>National TV Revenue</source>
        <translation>Revenus télé nationaux</translation>
    </message>
    <message>
        <source>Local TV Revenue</source>
        <translation>Revenus télé locaux</translation>
    </message>
    <message>
        <source>No Info</source>
        <translation>Aucune info</translation>
    </message>
    <message>
        <source>Cap Hit</source>
        <translation>Impact sur le plafond</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>Salaire</translation>
    </message>
    <message>
        <source>Cap Hit Penalties</source>
        <translation>Pénalités sur le plafond</translation>
    </message>
    <message>
        <source>Compensation</source>
        <translation>Indemnités</translation>
    </message>
</context>
<context>
    <name>FinanceTabScreen</name>
    <message>
        <source>FINANCES</source>
        <translation>FINANCES</translation>
    </message>
    <message>
        <source>SALARY OBLIGATIONS</source>
        <translation>SALAIRES</translation>
    </message>
    <message>
        <source>POSSIBLE FREE AGENTS</source>
        <translation>AGENTS LIBRES POTENTIELS</translation>
    </message>
    <message>
        <source>SCOUTING</source>
        <translation>DÉPISTAGE</translation>
    </message>
    <message>
        <source>PERSONNEL</source>
        <translation>PERSONNEL</translation>
    </message>
    <message>
        <source>TRANSACTION REPORT</source>
        <translation>TRANSACTIONS</translation>
    </message>
</context>
<context>
    <name>FolderSetup</name>
    <message>
        <source>Copy Data...</source>
        <translation>Copie des données…</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
</context>
<context>
    <name>GameFinalScreen</name>
    <message>
        <source>Stars</source>
        <translation>Étoiles</translation>
    </message>
    <message>
        <source>%1 - Attendance: %2</source>
        <translation>%1 - Assistance : %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Buts</translation>
    </message>
    <message>
        <source>Assists</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>+/-</source>
        <translation>+/-</translation>
    </message>
</context>
<context>
    <name>GameLabel</name>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Voir</translation>
    </message>
    <message>
        <source>OT</source>
        <translation>Prol.</translation>
    </message>
    <message>
        <source>SO</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>T</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>Please check your lineup.</source>
        <translation>Veuillez vérifier votre composition.</translation>
    </message>
    <message>
        <source>Too many Foreigner on Active Roster.</source>
        <translation>Trop de joueurs étrangers dans l&apos;alignement actif.</translation>
    </message>
</context>
<context>
    <name>GameLineupScreen</name>
    <message>
        <source>GAME</source>
        <translation>PARTIE</translation>
    </message>
    <message>
        <source>LINEUP</source>
        <translation>COMPOSITION</translation>
    </message>
    <message>
        <source>TACTICS</source>
        <translation>TACTIQUE</translation>
    </message>
    <message>
        <source>STATS</source>
        <translation>STATISTIQUES</translation>
    </message>
    <message>
        <source>BOX SCORE</source>
        <translation>SOMMAIRE</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Offense Stats</source>
        <translation>Statistiques offensives</translation>
    </message>
    <message>
        <source>Defense Stats</source>
        <translation>Statistiques défensives</translation>
    </message>
    <message>
        <source>Goalie Stats</source>
        <translation>Statistiques des gardiens</translation>
    </message>
    <message>
        <source>Invalid Lineup!</source>
        <translation>Formation invalide !</translation>
    </message>
    <message>
        <source>Your lineup has open spots. Please review your lineup.</source>
        <translation>Votre formation a des places vides. Veuillez la vérifier.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>Not possible to assign a skater.</source>
        <translation>Impossible d&apos;affecter un patineur.</translation>
    </message>
    <message>
        <source>DRESSED LIST</source>
        <translation>EN UNIFORME</translation>
    </message>
    <message>
        <source>EVEN STRENGTH</source>
        <translation>FORCES ÉGALES</translation>
    </message>
    <message>
        <source>GOALIES</source>
        <translation>GARDIENS</translation>
    </message>
    <message>
        <source>POWER PLAY 5 ON 4</source>
        <translation>AVANTAGE 5 CONTRE 4</translation>
    </message>
    <message>
        <source>EXTRA ATTACKERS</source>
        <translation>ATTAQUANTS SUPPL.</translation>
    </message>
    <message>
        <source>POWER PLAY 5 ON 3</source>
        <translation>AVANTAGE 5 CONTRE 3</translation>
    </message>
    <message>
        <source>SHOOTOUT SPOTS</source>
        <translation>FUSILLADE</translation>
    </message>
    <message>
        <source>4 ON 4</source>
        <translation>4 CONTRE 4</translation>
    </message>
    <message>
        <source>PENALTY KILL 4 ON 5</source>
        <translation>DÉSAVANTAGE 4 CONTRE 5</translation>
    </message>
    <message>
        <source>PENALTY KILL 3 ON 5</source>
        <translation>DÉSAVANTAGE 3 CONTRE 5</translation>
    </message>
</context>
<context>
    <name>GameMenuBox</name>
    <message>
        <source>FASTEST SPEED</source>
        <translation>VITESSE MAXIMALE</translation>
    </message>
    <message>
        <source>CONTROLS</source>
        <translation>COMMANDES</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Très lent</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Très rapide</translation>
    </message>
    <message>
        <source>Watch Mode</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Full Game</source>
        <translation>Match complet</translation>
    </message>
    <message>
        <source>Offense Zone Entry</source>
        <translation>Entrées en zone offensive</translation>
    </message>
    <message>
        <source>All Shots</source>
        <translation>Tous les tirs</translation>
    </message>
    <message>
        <source>Action Expanded</source>
        <translation>Actions détaillées</translation>
    </message>
    <message>
        <source>Action Condensed</source>
        <translation>Actions condensées</translation>
    </message>
    <message>
        <source>Scoring Summary</source>
        <translation>Sommaire des buts</translation>
    </message>
    <message>
        <source>Pbp Speed</source>
        <translation>Fil du match</translation>
    </message>
    <message>
        <source>Clock Speed</source>
        <translation>Chrono</translation>
    </message>
    <message>
        <source>User Advance</source>
        <translation>Pas à pas</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>JOUER</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <source>USER ADVANCE</source>
        <translation>PAS À PAS</translation>
    </message>
    <message>
        <source>SIM END</source>
        <translation>SIMULER LA FIN</translation>
    </message>
    <message>
        <source>SIM PERIOD END</source>
        <translation>FIN DE PÉRIODE</translation>
    </message>
    <message>
        <source>END GAME</source>
        <translation>FIN DU MATCH</translation>
    </message>
</context>
<context>
    <name>GameMenuDialog</name>
    <message>
        <source>GAME MENU</source>
        <translation>MENU DU JEU</translation>
    </message>
    <message>
        <source>BASICS</source>
        <translation>ESSENTIEL</translation>
    </message>
    <message>
        <source>Save Current Game</source>
        <translation>Sauvegarder la partie</translation>
    </message>
    <message>
        <source>Save Game As...</source>
        <translation>Sauvegarder sous...</translation>
    </message>
    <message>
        <source>Select Human GM</source>
        <translation>Choisir le DG humain</translation>
    </message>
    <message>
        <source>Manage Human GMs</source>
        <translation>Gérer les DG humains</translation>
    </message>
    <message>
        <source>Manage Online Leagues</source>
        <translation>Gérer les ligues en ligne</translation>
    </message>
    <message>
        <source>Rimeholt</source>
        <translation>Rimeholt</translation>
    </message>
    <message>
        <source>Start Screen</source>
        <translation>Écran d&apos;accueil</translation>
    </message>
    <message>
        <source>Exit Rimeholt</source>
        <translation>Quitter Rimeholt</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>AVANCÉ</translation>
    </message>
    <message>
        <source>Setup / Options</source>
        <translation>Configuration / Options</translation>
    </message>
    <message>
        <source>Save as Quickstart</source>
        <translation>Enregistrer en départ rapide</translation>
    </message>
    <message>
        <source>REPORTS</source>
        <translation>RAPPORTS</translation>
    </message>
    <message>
        <source>Hockey News Network</source>
        <translation>Hockey News Network</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Game Saved</source>
        <translation>Partie sauvegardée</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; is saved.</source>
        <translation>La partie « %1 » est sauvegardée.</translation>
    </message>
</context>
<context>
    <name>GameFacts</name>
    <message>
        <source>%1 makes his league debut today.</source>
        <translation>%1 dispute aujourd'hui son premier match de ligue.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 are making their league debuts today.</source>
        <translation>%1 disputent aujourd'hui leur premier match de ligue.</translation>
    </message>
    <message>
        <source>%1 (%2) could reach %3 goals (currently %4).</source>
        <translation>%1 (%2) pourrait atteindre %3 buts (actuellement %4).</translation>
    </message>
    <message>
        <source>%1 (%2) could reach %3 assists (currently %4).</source>
        <translation>%1 (%2) pourrait atteindre %3 passes (actuellement %4).</translation>
    </message>
    <message>
        <source>%1 (%2) could reach %3 points (currently %4).</source>
        <translation>%1 (%2) pourrait atteindre %3 points (actuellement %4).</translation>
    </message>
    <message>
        <source>%1 (%2) could reach %3 wins (currently %4).</source>
        <translation>%1 (%2) pourrait atteindre %3 victoires (actuellement %4).</translation>
    </message>
    <message>
        <source>%1 (%2) could reach %3 shutouts (currently %4).</source>
        <translation>%1 (%2) pourrait atteindre %3 blanchissages (actuellement %4).</translation>
    </message>
    <message>
        <source>%1 (%2) could reach %3 saves (currently %4).</source>
        <translation>%1 (%2) pourrait atteindre %3 arrêts (actuellement %4).</translation>
    </message>
</context>
<context>
    <name>GamePreviewScreen</name>
    <message>
        <source>Goals</source>
        <translation>Buts</translation>
    </message>
    <message>
        <source>Goals PP</source>
        <translation>Buts AN</translation>
    </message>
    <message>
        <source>Goals SH</source>
        <translation>Buts DN</translation>
    </message>
    <message>
        <source>Goals Against</source>
        <translation>Buts encaissés</translation>
    </message>
    <message>
        <source>Goals Against PP</source>
        <translation>Buts accordés DN</translation>
    </message>
    <message>
        <source>Goals Against SH</source>
        <translation>Buts accordés AN</translation>
    </message>
    <message>
        <source>PP%</source>
        <translation>AN%</translation>
    </message>
    <message>
        <source>PK%</source>
        <translation>DN%</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUER</translation>
    </message>
    <message>
        <source>GAME PREVIEW</source>
        <translation>AVANT-MATCH</translation>
    </message>
    <message>
        <source>RANKINGS</source>
        <translation>CLASSEMENTS</translation>
    </message>
    <message>
        <source>STARTING GOALIES</source>
        <translation>GARDIENS PARTANTS</translation>
    </message>
    <message>
        <source>STAR PLAYERS</source>
        <translation>JOUEURS VEDETTES</translation>
    </message>
    <message>
        <source>VS.</source>
        <translation>CONTRE</translation>
    </message>
    <message>
        <source>GS</source>
        <translation>MA</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Victoires</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Défaites</translation>
    </message>
    <message>
        <source>SV%</source>
        <translation>%ARR</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>PJ</translation>
    </message>
    <message>
        <source>Assists</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>LAST GAMES</source>
        <translation>DERNIERS MATCHS</translation>
    </message>
    <message>
        <source>GAME FACTS</source>
        <translation>FAITS DU MATCH</translation>
    </message>
    <message>
        <source>%1 FORWARDS</source>
        <translation>%1 ATTAQUANTS</translation>
    </message>
    <message>
        <source>%1 DEFENDER</source>
        <translation>%1 DÉFENSEURS</translation>
    </message>
    <message>
        <source>AT</source>
        <translation>CHEZ</translation>
    </message>
    <message>
        <source>Attendance: %1</source>
        <translation>Assistance : %1</translation>
    </message>
</context>
<context>
    <name>GameReportGamestatsScreen</name>
    <message>
        <source>Home 1st</source>
        <translation>Locaux 1re</translation>
    </message>
    <message>
        <source>Home 2nd</source>
        <translation>Locaux 2e</translation>
    </message>
    <message>
        <source>Home 3rd</source>
        <translation>Locaux 3e</translation>
    </message>
    <message>
        <source>Away 1st</source>
        <translation>Visiteurs 1re</translation>
    </message>
    <message>
        <source>Away 2nd</source>
        <translation>Visiteurs 2e</translation>
    </message>
    <message>
        <source>Away 3rd</source>
        <translation>Visiteurs 3e</translation>
    </message>
    <message>
        <source>Shots</source>
        <translation>Tirs</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Buts</translation>
    </message>
    <message>
        <source>Power-Play Goals</source>
        <translation>Buts en avantage</translation>
    </message>
    <message>
        <source>Power-Play Chances</source>
        <translation>Avantages numériques</translation>
    </message>
    <message>
        <source>Penalty Minutes</source>
        <translation>Minutes de pénalité</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Mises en échec</translation>
    </message>
    <message>
        <source>Faceoffs Won</source>
        <translation>Mises en jeu gagnées</translation>
    </message>
    <message>
        <source>Giveaways</source>
        <translation>Revirements</translation>
    </message>
    <message>
        <source>Takeaways</source>
        <translation>Récupérations</translation>
    </message>
</context>
<context>
    <name>GameReportPbPScreen</name>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>PbP Text</source>
        <translation>Déroulement</translation>
    </message>
</context>
<context>
    <name>GameReportPlayerstatsScreen</name>
    <message>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>G</source>
        <translation>B</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>P</source>
        <translation>PTS</translation>
    </message>
    <message>
        <source>+/-</source>
        <translation>+/-</translation>
    </message>
    <message>
        <source>PIM</source>
        <translation>PUN</translation>
    </message>
    <message>
        <source>SOG</source>
        <translation>BTB</translation>
    </message>
    <message>
        <source>HITS</source>
        <translation>ÉCHECS</translation>
    </message>
    <message>
        <source>TOI</source>
        <translation>TG</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>TC</translation>
    </message>
    <message>
        <source>GA</source>
        <translation>BC</translation>
    </message>
    <message>
        <source>SV%</source>
        <translation>%ARR</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Extérieur</translation>
    </message>
</context>
<context>
    <name>GameReportScreen</name>
    <message>
        <source>GAME</source>
        <translation>PARTIE</translation>
    </message>
    <message>
        <source>LINEUP</source>
        <translation>COMPOSITION</translation>
    </message>
    <message>
        <source>TACTICS</source>
        <translation>TACTIQUE</translation>
    </message>
    <message>
        <source>STATS</source>
        <translation>STATISTIQUES</translation>
    </message>
    <message>
        <source>BOX SCORE</source>
        <translation>SOMMAIRE</translation>
    </message>
</context>
<context>
    <name>GameScreen</name>
    <message>
        <source>The rest of the game was simulated: the highlights and the rink markers end here.</source>
        <translation>La fin du match a été simulée : les temps forts et les tirs sur la patinoire s&apos;arrêtent ici.</translation>
    </message>
    <message>
        <source>GAME</source>
        <translation>PARTIE</translation>
    </message>
    <message>
        <source>LINEUP</source>
        <translation>COMPOSITION</translation>
    </message>
    <message>
        <source>TACTICS</source>
        <translation>TACTIQUE</translation>
    </message>
    <message>
        <source>STATS</source>
        <translation>STATISTIQUES</translation>
    </message>
    <message>
        <source>BOX SCORE</source>
        <translation>SOMMAIRE</translation>
    </message>
    <message>
        <source>CHANGE VIEW</source>
        <translation>VUE</translation>
    </message>
</context>
<context>
    <name>GameStatsScreen</name>
    <message>
        <source>GAME</source>
        <translation>PARTIE</translation>
    </message>
    <message>
        <source>LINEUP</source>
        <translation>COMPOSITION</translation>
    </message>
    <message>
        <source>TACTICS</source>
        <translation>TACTIQUE</translation>
    </message>
    <message>
        <source>STATS</source>
        <translation>STATISTIQUES</translation>
    </message>
    <message>
        <source>BOX SCORE</source>
        <translation>SOMMAIRE</translation>
    </message>
    <message>
        <source>STAT</source>
        <translation>STAT</translation>
    </message>
    <message>
        <source>GOALS</source>
        <translation>BUTS</translation>
    </message>
    <message>
        <source>POWERPLAY GOALS</source>
        <translation>BUTS EN AN</translation>
    </message>
    <message>
        <source>SHORTHANDED GOALS</source>
        <translation>BUTS EN DN</translation>
    </message>
    <message>
        <source>SHOTS</source>
        <translation>TIRS</translation>
    </message>
    <message>
        <source>SHOTS BLOCKED</source>
        <translation>TIRS BLOQUÉS</translation>
    </message>
    <message>
        <source>FACEOFFS WON</source>
        <translation>MISES EN JEU GAGNÉES</translation>
    </message>
    <message>
        <source>GIVEAWAYS</source>
        <translation>REVIREMENTS</translation>
    </message>
    <message>
        <source>TAKEAWAYS</source>
        <translation>RÉCUPÉRATIONS</translation>
    </message>
    <message>
        <source>HITS</source>
        <translation>MISES EN ÉCHEC</translation>
    </message>
    <message>
        <source>FIGHTS WON</source>
        <translation>COMBATS GAGNÉS</translation>
    </message>
    <message>
        <source>PENALTY MINUTES</source>
        <translation>MINUTES DE PÉNALITÉ</translation>
    </message>
</context>
<context>
    <name>GameTacticsScreen</name>
    <message>
        <source>GAME</source>
        <translation>PARTIE</translation>
    </message>
    <message>
        <source>LINEUP</source>
        <translation>COMPOSITION</translation>
    </message>
    <message>
        <source>TACTICS</source>
        <translation>TACTIQUE</translation>
    </message>
    <message>
        <source>STATS</source>
        <translation>STATISTIQUES</translation>
    </message>
    <message>
        <source>BOX SCORE</source>
        <translation>SOMMAIRE</translation>
    </message>
</context>
<context>
    <name>GameTextBox</name>
    <message>
        <source>PLAY BY PLAY</source>
        <translation>DESCRIPTION</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>%1 Players</source>
        <translation>%1 – joueurs</translation>
    </message>
    <message>
        <source>%1 Rights</source>
        <translation>%1 – droits</translation>
    </message>
    <message>
        <source>%1 %2 Picks</source>
        <translation>%1 – choix %2</translation>
    </message>
</context>
<context>
    <name>GroupRatingsLine</name>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>DEF</source>
        <translation>DÉF</translation>
    </message>
    <message>
        <source>PHY</source>
        <translation>PHY</translation>
    </message>
    <message>
        <source>MEN</source>
        <translation>MEN</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Assistant GM</source>
        <translation>Adjoint du DG</translation>
    </message>
    <message>
        <source>Page Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Show Assistant GM</source>
        <translation>Afficher l&apos;adjoint du DG</translation>
    </message>
    <message>
        <source>Show Page Help</source>
        <translation>Afficher l&apos;aide</translation>
    </message>
    <message>
        <source>Hello,</source>
        <translation>Bonjour,</translation>
    </message>
    <message>
        <source>I&apos;m your assistant manager and I will assist you if you wish.</source>
        <translation>je suis votre adjoint et je vous aiderai si vous le souhaitez.</translation>
    </message>
    <message>
        <source>If you do not seek assistance please disable the assistant manager at the bottom of this popup!</source>
        <translation>Si vous ne voulez pas d&apos;aide, désactivez l&apos;adjoint au bas de cette fenêtre !</translation>
    </message>
    <message>
        <source>Office Screen</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>This is the main screen, which gives you access to all areas of the game. At the top of the screen you will find a calendar showing the actual day, the past day and the next few days (depending on your screen resolution).</source>
        <translation>Voici l&apos;écran principal, qui donne accès à toutes les parties du jeu. En haut de l&apos;écran se trouve un calendrier avec le jour actuel, la veille et les prochains jours (selon la résolution de l&apos;écran).</translation>
    </message>
    <message>
        <source>On the right side of the screen you will find a sidebar (again depending on your screen resolution) which contains several widgets. These widgets are free selectable and can be changed on the preferences screen.</source>
        <translation>À droite se trouve une barre latérale (là aussi selon la résolution) avec plusieurs modules. Vous les choisissez librement dans les préférences.</translation>
    </message>
    <message>
        <source>The main area of the screen shows your office.....</source>
        <translation>La partie principale de l&apos;écran montre votre bureau.....</translation>
    </message>
    <message>
        <source>Roster Screen</source>
        <translation>Effectif</translation>
    </message>
    <message>
        <source>Every player of your organisation, with his position, age, ratings and contract. Click a column&apos;s header to sort, a name to open the player&apos;s page.</source>
        <translation>Tous les joueurs de votre organisation, avec leur position, leur âge, leurs cotes et leur contrat. Cliquez sur un en-tête pour trier, sur un nom pour ouvrir la fiche du joueur.</translation>
    </message>
    <message>
        <source>Tactic Screen</source>
        <translation>Tactique</translation>
    </message>
    <message>
        <source>How your lines play: their style, their forecheck and how hard they go after the puck.</source>
        <translation>La façon de jouer de vos trios : leur style, leur échec avant et leur acharnement sur la rondelle.</translation>
    </message>
    <message>
        <source>Finance Screen</source>
        <translation>Finances</translation>
    </message>
    <message>
        <source>Your club&apos;s income and expenses of the season so far, the payroll and the budgets that the owners gave you.</source>
        <translation>Les revenus et les dépenses de votre club cette saison, la masse salariale et les budgets fixés par les propriétaires.</translation>
    </message>
    <message>
        <source>Lineup Screen</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Drag players onto the lines to set who plays. A line with an empty place or an injured player is marked.</source>
        <translation>Glissez les joueurs dans les trios pour choisir qui joue. Un trio avec une place vide ou un joueur blessé est signalé.</translation>
    </message>
    <message>
        <source>Standings Screen</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>The table of the league and its groups: games played, points and goals.</source>
        <translation>Le classement de la ligue et de ses groupes : parties jouées, points et buts.</translation>
    </message>
    <message>
        <source>Schedule Screen</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Every game of the season with its date and result. Click a result to read its box score.</source>
        <translation>Tous les matchs de la saison avec leur date et leur résultat. Cliquez sur un résultat pour lire le sommaire.</translation>
    </message>
    <message>
        <source>News Screen</source>
        <translation>Nouvelles</translation>
    </message>
    <message>
        <source>The messages that reach you: offers, injuries, trades and the news of the league.</source>
        <translation>Les messages qui vous parviennent : offres, blessures, échanges et nouvelles de la ligue.</translation>
    </message>
    <message>
        <source>Player Info</source>
        <translation>Fiche du joueur</translation>
    </message>
    <message>
        <source>The player&apos;s profile: his ratings as your scouts see them, his contract and his health.</source>
        <translation>Le profil du joueur : ses cotes vues par vos dépisteurs, son contrat et sa santé.</translation>
    </message>
    <message>
        <source>Player Seasonstats</source>
        <translation>Stats de la saison</translation>
    </message>
    <message>
        <source>What the player did in each game of this season.</source>
        <translation>Ce que le joueur a fait à chaque match de la saison.</translation>
    </message>
    <message>
        <source>Player Careerstats</source>
        <translation>Stats en carrière</translation>
    </message>
    <message>
        <source>The player&apos;s seasons, club by club and league by league.</source>
        <translation>Les saisons du joueur, club par club et ligue par ligue.</translation>
    </message>
    <message>
        <source>Player Scouting</source>
        <translation>Dépistage</translation>
    </message>
    <message>
        <source>The reports your scouts wrote on the player. The more reports, the surer their judgement.</source>
        <translation>Les rapports de vos dépisteurs sur le joueur. Plus il y a de rapports, plus leur jugement est sûr.</translation>
    </message>
    <message>
        <source>Player Contract</source>
        <translation>Contrat du joueur</translation>
    </message>
    <message>
        <source>The player&apos;s contract, what it costs each season and when it ends.</source>
        <translation>Le contrat du joueur, ce qu&apos;il coûte chaque saison et quand il prend fin.</translation>
    </message>
</context>
<context>
    <name>HighlightsBox</name>
    <message>
        <source>1st</source>
        <translation>1re</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2e</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3e</translation>
    </message>
    <message>
        <source>OT</source>
        <translation>Prol.</translation>
    </message>
    <message>
        <source>PS</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 contre %2</translation>
    </message>
    <message>
        <source>1ST PERIOD</source>
        <translation>1re PÉRIODE</translation>
    </message>
    <message>
        <source>2ND PERIOD</source>
        <translation>2e PÉRIODE</translation>
    </message>
    <message>
        <source>3RD PERIOD</source>
        <translation>3e PÉRIODE</translation>
    </message>
    <message>
        <source>OVERTIME</source>
        <translation>PROLONGATION</translation>
    </message>
    <message>
        <source>PENALTY SHOTS</source>
        <translation>TIRS DE BARRAGE</translation>
    </message>
    <message>
        <source>EVEN STRENGTH</source>
        <translation>FORCES ÉGALES</translation>
    </message>
    <message>
        <source>POWER PLAY</source>
        <translation>AVANTAGE</translation>
    </message>
    <message>
        <source>SHORT HANDED</source>
        <translation>DÉSAVANTAGE</translation>
    </message>
    <message>
        <source>HIGHLIGHTS</source>
        <translation>FAITS SAILLANTS</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTRE</translation>
    </message>
    <message>
        <source>GOAL</source>
        <translation>BUT</translation>
    </message>
    <message>
        <source>SHOT</source>
        <translation>TIR</translation>
    </message>
    <message>
        <source>%1 on Empty Net</source>
        <translation>%1 dans un filet désert</translation>
    </message>
</context>
<context>
    <name>HistoryAwardsScreen</name>
    <message>
        <source>SEASON</source>
        <translation>SAISON</translation>
    </message>
    <message>
        <source>Wins: </source>
        <translation>Victoires : </translation>
    </message>
    <message>
        <source>Goals: </source>
        <translation>Buts : </translation>
    </message>
    <message>
        <source>Points: </source>
        <translation>Points : </translation>
    </message>
    <message>
        <source>Plus/Minus: </source>
        <translation>Plus/moins : </translation>
    </message>
    <message>
        <source> Plus/Minus: </source>
        <translation> Plus/moins : </translation>
    </message>
    <message>
        <source>GP: </source>
        <translation>PJ : </translation>
    </message>
    <message>
        <source> SV%: </source>
        <translation> %arr. : </translation>
    </message>
    <message>
        <source> SO: </source>
        <translation> BL : </translation>
    </message>
    <message>
        <source>Save Perc.: </source>
        <translation>% d&apos;arrêts : </translation>
    </message>
    <message>
        <source> Goals Against: </source>
        <translation> Buts contre : </translation>
    </message>
    <message>
        <source> Points: </source>
        <translation> Points : </translation>
    </message>
    <message>
        <source> Save Perc.: </source>
        <translation> % d&apos;arrêts : </translation>
    </message>
    <message>
        <source> Shutouts: </source>
        <translation> Blanchissages : </translation>
    </message>
</context>
<context>
    <name>HistoryFrame</name>
    <message>
        <source>SKATER AWARDS</source>
        <translation>TROPHÉES DES PATINEURS</translation>
    </message>
    <message>
        <source>GOALIE AWARDS</source>
        <translation>TROPHÉES DES GARDIENS</translation>
    </message>
    <message>
        <source>MISC AWARDS</source>
        <translation>AUTRES TROPHÉES</translation>
    </message>
    <message>
        <source>PLAYERS</source>
        <translation>JOUEURS</translation>
    </message>
    <message>
        <source>STAFF</source>
        <translation>PERSONNEL</translation>
    </message>
    <message>
        <source>TEAMS</source>
        <translation>ÉQUIPES</translation>
    </message>
    <message>
        <source>LEAGUES</source>
        <translation>LIGUES</translation>
    </message>
    <message>
        <source>LEADERBOARDS</source>
        <translation>CLASSEMENTS</translation>
    </message>
    <message>
        <source>AWARDS</source>
        <translation>TROPHÉES</translation>
    </message>
    <message>
        <source>SKATER LEADERBOARDS</source>
        <translation>MEILLEURS PATINEURS</translation>
    </message>
    <message>
        <source>GOALIE LEADERBOARDS</source>
        <translation>MEILLEURS GARDIENS</translation>
    </message>
    <message>
        <source>INDEX</source>
        <translation>INDEX</translation>
    </message>
    <message>
        <source>SEASON STATS</source>
        <translation>SAISON</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>REPÊCHAGE</translation>
    </message>
    <message>
        <source>CAREER SKATER REGISTER</source>
        <translation>REGISTRE DES PATINEURS</translation>
    </message>
    <message>
        <source>CAREER GOALIE REGISTER</source>
        <translation>REGISTRE DES GARDIENS</translation>
    </message>
    <message>
        <source>CAREER GM REGISTER</source>
        <translation>REGISTRE DES DG</translation>
    </message>
    <message>
        <source>CAREER COACH REGISTER</source>
        <translation>REGISTRE DES ENTRAÎNEURS</translation>
    </message>
    <message>
        <source>LEAGUE INDEX</source>
        <translation>INDEX DES LIGUES</translation>
    </message>
    <message>
        <source>TEAM INDEX</source>
        <translation>INDEX DES ÉQUIPES</translation>
    </message>
    <message>
        <source>SKATER INDEX</source>
        <translation>INDEX DES PATINEURS</translation>
    </message>
    <message>
        <source>GOALIE INDEX</source>
        <translation>INDEX DES GARDIENS</translation>
    </message>
    <message>
        <source>HALL OF FAME</source>
        <translation>PANTHÉON</translation>
    </message>
    <message>
        <source>SKATER</source>
        <translation>PATINEURS</translation>
    </message>
    <message>
        <source>GOALIE</source>
        <translation>GARDIENS</translation>
    </message>
    <message>
        <source>MILESTONE WATCH</source>
        <translation>ÉTAPES EN VUE</translation>
    </message>
    <message>
        <source>SKATER MILESTONES</source>
        <translation>JALONS DES PATINEURS</translation>
    </message>
    <message>
        <source>GOALIE MILESTONES</source>
        <translation>JALONS DES GARDIENS</translation>
    </message>
</context>
<context>
    <name>HistoryLeaderboardsScreen</name>
    <message>
        <source>PLAYER</source>
        <translation>JOUEUR</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>VALEUR</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>YEAR</source>
        <translation>ANNÉE</translation>
    </message>
    <message>
        <source>BOARD</source>
        <translation>TABLEAU</translation>
    </message>
    <message>
        <source>STAT</source>
        <translation>STAT</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>Career</source>
        <translation>Carrière</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Buts</translation>
    </message>
    <message>
        <source>Assists</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Plus/Minus</source>
        <translation>Différentiel</translation>
    </message>
    <message>
        <source>Faceoffs Won</source>
        <translation>Mises en jeu gagnées</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Mises en échec</translation>
    </message>
    <message>
        <source>Penalty Minutes</source>
        <translation>Minutes de pénalité</translation>
    </message>
    <message>
        <source>Powerplay Goals</source>
        <translation>Buts en AN</translation>
    </message>
    <message>
        <source>Shorthanded Goals</source>
        <translation>Buts en DN</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Victoires</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Défaites</translation>
    </message>
    <message>
        <source>Save Percentage</source>
        <translation>Pourcentage d&apos;arrêts</translation>
    </message>
    <message>
        <source>Shutouts</source>
        <translation>Blanchissages</translation>
    </message>
    <message>
        <source>Goals Against Average</source>
        <translation>Moyenne de buts alloués</translation>
    </message>
</context>
<context>
    <name>HistoryLeagueScreen</name>
    <message>
        <source>YEAR</source>
        <translation>ANNÉE</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>CHAMPION</source>
        <translation>CHAMPION</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>PJ</translation>
    </message>
    <message>
        <source>W</source>
        <translation>V</translation>
    </message>
    <message>
        <source>L</source>
        <translation>D</translation>
    </message>
    <message>
        <source>OT</source>
        <translation>DP</translation>
    </message>
    <message>
        <source>P</source>
        <translation>PTS</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>ÉQUIPE</translation>
    </message>
    <message>
        <source>ABB</source>
        <translation>ABR.</translation>
    </message>
    <message>
        <source>G</source>
        <translation>B</translation>
    </message>
    <message>
        <source>GA</source>
        <translation>BC</translation>
    </message>
    <message>
        <source>PIM</source>
        <translation>PUN</translation>
    </message>
    <message>
        <source>PPG</source>
        <translation>BAN</translation>
    </message>
    <message>
        <source>PPGA</source>
        <translation>BCAN</translation>
    </message>
    <message>
        <source>PPC</source>
        <translation>OAN</translation>
    </message>
    <message>
        <source>SHG</source>
        <translation>BDN</translation>
    </message>
    <message>
        <source>SHGA</source>
        <translation>BCDN</translation>
    </message>
    <message>
        <source>SHC</source>
        <translation>ODN</translation>
    </message>
    <message>
        <source>TOTALS</source>
        <translation>TOTAUX</translation>
    </message>
    <message>
        <source>ROUND</source>
        <translation>RONDE</translation>
    </message>
    <message>
        <source>PICK</source>
        <translation>CHOIX</translation>
    </message>
    <message>
        <source>OVERALL</source>
        <translation>GÉNÉRAL</translation>
    </message>
    <message>
        <source>No season of the %1 has ended yet. Its history begins when this season is over: champions, standings, leaders and drafts.</source>
        <translation>Aucune saison de la %1 n&apos;est encore terminée. Son histoire commence à la fin de cette saison : champions, classements, meneurs et repêchages.</translation>
    </message>
    <message>
        <source>LEADER GOALS</source>
        <translation>MENEUR DES BUTS</translation>
    </message>
    <message>
        <source>LEADER ASSISTS</source>
        <translation>MENEUR DES PASSES</translation>
    </message>
    <message>
        <source>LEADER POINTS</source>
        <translation>MENEUR DES POINTS</translation>
    </message>
    <message>
        <source>LEADER PLUS/MINUS</source>
        <translation>MENEUR DU PLUS/MOINS</translation>
    </message>
    <message>
        <source>LEADER FACEOFFS WON</source>
        <translation>MENEUR DES MISES EN JEU</translation>
    </message>
    <message>
        <source>LEADER HITS</source>
        <translation>MENEUR DES MISES EN ÉCHEC</translation>
    </message>
    <message>
        <source>LEADER PP GOALS</source>
        <translation>MENEUR DES BUTS EN AN</translation>
    </message>
    <message>
        <source>LEADER SH GOALS</source>
        <translation>MENEUR DES BUTS EN DN</translation>
    </message>
    <message>
        <source>LEADER WINS</source>
        <translation>MENEUR DES VICTOIRES</translation>
    </message>
    <message>
        <source>LEADER LOSSES</source>
        <translation>MENEUR DES DÉFAITES</translation>
    </message>
    <message>
        <source>LEADER SAVE PCT.</source>
        <translation>MEILLEUR % D&apos;ARRÊTS</translation>
    </message>
    <message>
        <source>LEADER SHUTOUTS</source>
        <translation>MENEUR DES BLANCHISSAGES</translation>
    </message>
    <message>
        <source>LEADER GOALS AGAINST AVG.</source>
        <translation>MEILLEURE MOYENNE</translation>
    </message>
    <message>
        <source>Season Stats %1</source>
        <translation>Stats de la saison %1</translation>
    </message>
    <message>
        <source>Draft %1</source>
        <translation>Repêchage %1</translation>
    </message>
</context>
<context>
    <name>HistoryTeamScreen</name>
    <message>
        <source>Games Played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Buts</translation>
    </message>
    <message>
        <source>Assists</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Plus/Minus</source>
        <translation>Différentiel</translation>
    </message>
    <message>
        <source>Faceoffs Won</source>
        <translation>Mises en jeu gagnées</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Mises en échec</translation>
    </message>
    <message>
        <source>Penalty Minutes</source>
        <translation>Minutes de pénalité</translation>
    </message>
    <message>
        <source>Powerplay Goals</source>
        <translation>Buts en AN</translation>
    </message>
    <message>
        <source>Shorthanded Goals</source>
        <translation>Buts en DN</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Victoires</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Défaites</translation>
    </message>
    <message>
        <source>Save Percentage</source>
        <translation>Pourcentage d&apos;arrêts</translation>
    </message>
    <message>
        <source>Shutouts</source>
        <translation>Blanchissages</translation>
    </message>
    <message>
        <source>Goals Against Average</source>
        <translation>Moyenne de buts alloués</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>ÉQUIPE</translation>
    </message>
    <message>
        <source>YEARS</source>
        <translation>ANS</translation>
    </message>
    <message>
        <source>RECORD</source>
        <translation>FICHE</translation>
    </message>
    <message>
        <source>POINTS</source>
        <translation>POINTS</translation>
    </message>
    <message>
        <source>PLAYOFFS</source>
        <translation>SÉRIES</translation>
    </message>
    <message>
        <source>CHAMPION</source>
        <translation>CHAMPION</translation>
    </message>
    <message>
        <source>YEAR</source>
        <translation>ANNÉE</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>PJ</translation>
    </message>
    <message>
        <source>W</source>
        <translation>V</translation>
    </message>
    <message>
        <source>L</source>
        <translation>D</translation>
    </message>
    <message>
        <source>OT</source>
        <translation>DP</translation>
    </message>
    <message>
        <source>P</source>
        <translation>PTS</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>RANG</translation>
    </message>
    <message>
        <source>%1 Skater</source>
        <translation>%1 – patineurs</translation>
    </message>
    <message>
        <source>%1 Goalies</source>
        <translation>%1 – gardiens</translation>
    </message>
    <message>
        <source>TOTALS %1/%2</source>
        <translation>TOTAUX %1/%2</translation>
    </message>
    <message>
        <source>LEADERS</source>
        <translation>MENEURS</translation>
    </message>
    <message>
        <source>No club has finished a season in the %1 yet. The clubs&apos; records come in when this season is over.</source>
        <translation>Aucun club n&apos;a encore terminé de saison dans la %1. Les fiches des clubs s&apos;ajoutent à la fin de cette saison.</translation>
    </message>
    <message>
        <source>The %1 have not finished a season in the %2 yet. Their first season comes in when this one is over.</source>
        <translation>Les %1 n&apos;ont encore terminé aucune saison dans la %2. Leur première saison s&apos;ajoute à la fin de celle-ci.</translation>
    </message>
</context>
<context>
    <name>HofScreen</name>
    <message>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>JOUEUR</translation>
    </message>
    <message>
        <source>YEAR</source>
        <translation>ANNÉE</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>PJ</translation>
    </message>
    <message>
        <source>G</source>
        <translation>B</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>PTS</source>
        <translation>PTS</translation>
    </message>
    <message>
        <source>PIM</source>
        <translation>PUN</translation>
    </message>
    <message>
        <source>+/-</source>
        <translation>+/-</translation>
    </message>
    <message>
        <source>PP G</source>
        <translation>AN B</translation>
    </message>
    <message>
        <source>PP A</source>
        <translation>AN A</translation>
    </message>
    <message>
        <source>SH G</source>
        <translation>DN B</translation>
    </message>
    <message>
        <source>SH A</source>
        <translation>DN A</translation>
    </message>
    <message>
        <source>GWG</source>
        <translation>BG</translation>
    </message>
    <message>
        <source>GTG</source>
        <translation>BÉ</translation>
    </message>
    <message>
        <source>SOG</source>
        <translation>BTB</translation>
    </message>
    <message>
        <source>FO</source>
        <translation>MJ</translation>
    </message>
    <message>
        <source>FO W</source>
        <translation>MJ G</translation>
    </message>
    <message>
        <source>FG</source>
        <translation>PB</translation>
    </message>
    <message>
        <source>H</source>
        <translation>ME</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>W</source>
        <translation>V</translation>
    </message>
    <message>
        <source>L</source>
        <translation>D</translation>
    </message>
    <message>
        <source>T/OL</source>
        <translation>N/DP</translation>
    </message>
    <message>
        <source>ENG</source>
        <translation>BFD</translation>
    </message>
    <message>
        <source>SO</source>
        <translation>BL</translation>
    </message>
    <message>
        <source>GA</source>
        <translation>BC</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>TC</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Player Payroll</source>
        <translation>Masse salariale</translation>
    </message>
    <message>
        <source>Available money for Free Agents</source>
        <translation>Dispo. pour autonomes</translation>
    </message>
    <message>
        <source>Available money for Extensions</source>
        <translation>Dispo. pour prolongations</translation>
    </message>
    <message>
        <source>Cap Hit</source>
        <translation>Impact sur le plafond</translation>
    </message>
    <message>
        <source>Salary Cap Spare</source>
        <translation>Marge au plafond</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Buts</translation>
    </message>
    <message>
        <source>Goals PP</source>
        <translation>Buts AN</translation>
    </message>
    <message>
        <source>Goals SH</source>
        <translation>Buts DN</translation>
    </message>
    <message>
        <source>Goals Against</source>
        <translation>Buts encaissés</translation>
    </message>
    <message>
        <source>Goals Against PP</source>
        <translation>Buts accordés DN</translation>
    </message>
    <message>
        <source>Goals Against SH</source>
        <translation>Buts accordés AN</translation>
    </message>
    <message>
        <source>PP Chances</source>
        <translation>Avantages numériques</translation>
    </message>
    <message>
        <source>SH Chances</source>
        <translation>Désavantages numériques</translation>
    </message>
    <message>
        <source>FINANCIAL SUMMARY</source>
        <translation>RÉSUMÉ FINANCIER</translation>
    </message>
    <message>
        <source>Team Away</source>
        <translation>Visiteurs</translation>
    </message>
    <message>
        <source>Team Home</source>
        <translation>Locaux</translation>
    </message>
    <message>
        <source>Arena</source>
        <translation>Patinoire</translation>
    </message>
    <message>
        <source>AFFILIATIONS</source>
        <translation>CLUBS AFFILIÉS</translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation>TÂCHES</translation>
    </message>
    <message>
        <source>SCORING LEADERS</source>
        <translation>MEILLEURS MARQUEURS</translation>
    </message>
    <message>
        <source>Assists</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Remove From Shortlist</source>
        <translation>Retirer de la liste de suivi</translation>
    </message>
    <message>
        <source>Add To Shortlist</source>
        <translation>Ajouter à la liste de suivi</translation>
    </message>
    <message>
        <source>Take Over Team</source>
        <translation>Prendre l&apos;équipe en main</translation>
    </message>
    <message>
        <source>Remove Offer</source>
        <translation>Retirer l&apos;offre</translation>
    </message>
    <message>
        <source>New Offer</source>
        <translation>Nouvelle offre</translation>
    </message>
    <message>
        <source>Withdraw Claim</source>
        <translation>Retirer la réclamation</translation>
    </message>
    <message>
        <source>Claim Player</source>
        <translation>Réclamer le joueur</translation>
    </message>
    <message>
        <source>Offer New Contract</source>
        <translation>Proposer un nouveau contrat</translation>
    </message>
    <message>
        <source>Offer Contract</source>
        <translation>Proposer un contrat</translation>
    </message>
    <message>
        <source>Trade Offer</source>
        <translation>Offre d&apos;échange</translation>
    </message>
    <message>
        <source>Transfer Offer</source>
        <translation>Offre de transfert</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>You can&apos;t claim more players off waivers at once.</source>
        <translation>Vous ne pouvez pas réclamer plus de joueurs au ballottage à la fois.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Waiver!</source>
        <translation>Ballottage !</translation>
    </message>
    <message>
        <source>%1 Claimed!</source>
        <translation>%1 réclamé !</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Claim Removed</source>
        <translation>Réclamation retirée</translation>
    </message>
    <message>
        <source>Too many Foreigners on the Active Roster.</source>
        <translation>Trop d&apos;étrangers dans l&apos;effectif actif.</translation>
    </message>
    <message>
        <source>%1 plays for no club that could sell him.</source>
        <translation>%1 ne joue pour aucun club qui pourrait le céder.</translation>
    </message>
    <message>
        <source>NEXT GAME</source>
        <translation>PROCHAIN MATCH</translation>
    </message>
    <message>
        <source>No Game Scheduled</source>
        <translation>Aucun match prévu</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>GP</source>
        <translation>PJ</translation>
    </message>
    <message>
        <source>P</source>
        <translation>PTS</translation>
    </message>
    <message>
        <source>CONTR. OFFERS</source>
        <translation>OFFRES</translation>
    </message>
    <message>
        <source>ANNUAL</source>
        <translation>ANNUEL</translation>
    </message>
    <message>
        <source>YEARS</source>
        <translation>ANS</translation>
    </message>
    <message>
        <source>TOP</source>
        <translation>TOP</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>ACTIF</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>OPEN JOBS</source>
        <translation>POSTES OUVERTS</translation>
    </message>
    <message>
        <source>LEAGUE</source>
        <translation>LIGUE</translation>
    </message>
    <message>
        <source>WAIVER</source>
        <translation>BALLOTAGE</translation>
    </message>
    <message>
        <source>CAP HIT</source>
        <translation>IMPACT</translation>
    </message>
    <message>
        <source>SALARY</source>
        <translation>SALAIRE</translation>
    </message>
    <message>
        <source>PICKED</source>
        <translation>CHOIX</translation>
    </message>
    <message>
        <source>NEWS</source>
        <translation>NOUVELLES</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>No Affiliation</source>
        <translation>Aucun club affilié</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>JOUEUR</translation>
    </message>
    <message>
        <source>INJURY</source>
        <translation>BLESSURE</translation>
    </message>
    <message>
        <source>SHORTLIST</source>
        <translation>LISTE DE SUIVI</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>LEAGUE RANKINGS</source>
        <translation>CLASSEMENTS</translation>
    </message>
    <message>
        <source>NEXT GAMES</source>
        <translation>À VENIR</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>You don&apos;t have a job, please visit the %1 screen.</source>
        <translation>Vous êtes sans emploi : consultez l&apos;écran %1.</translation>
    </message>
    <message>
        <source>available jobs</source>
        <translation>Postes disponibles</translation>
    </message>
    <message>
        <source>NEXT GAME (%1)</source>
        <translation>PROCHAIN MATCH (%1)</translation>
    </message>
    <message>
        <source>AT</source>
        <translation>CHEZ</translation>
    </message>
    <message>
        <source>CONFERENCE</source>
        <translation>ASSOCIATION</translation>
    </message>
    <message>
        <source>%1 RANKINGS</source>
        <translation>CLASSEMENTS %1</translation>
    </message>
    <message>
        <source>The %1 is available for inspection.</source>
        <translation>Le %1 peut être consulté.</translation>
    </message>
    <message>
        <source>%1 page</source>
        <translation>page du %1</translation>
    </message>
    <message>
        <source>protected list</source>
        <translation>liste de protection</translation>
    </message>
    <message>
        <source>It&apos;s draft day in the %1. Please visit the %2 and good luck.</source>
        <translation>C&apos;est jour de repêchage dans la %1. Rendez-vous sur la %2, et bonne chance.</translation>
    </message>
    <message>
        <source>draft page</source>
        <translation>page du repêchage</translation>
    </message>
    <message>
        <source>The Expansion Draft is nearing, please submit your %1.</source>
        <translation>Le repêchage d&apos;expansion approche, veuillez soumettre votre %1.</translation>
    </message>
    <message>
        <source>Protection List</source>
        <translation>liste de protection</translation>
    </message>
    <message>
        <source>It&apos;s Expansion Draft in the %1. Please visit the %2 and good luck.</source>
        <translation>C&apos;est le repêchage d&apos;expansion dans la %1. Rendez-vous sur la %2, et bonne chance.</translation>
    </message>
    <message>
        <source>roster</source>
        <translation>effectif</translation>
    </message>
    <message>
        <source>lineup</source>
        <translation>alignement</translation>
    </message>
    <message>
        <source>Please check your %1.</source>
        <translation>Veuillez vérifier votre %1.</translation>
    </message>
    <message>
        <source>injury reserve list</source>
        <translation>liste des blessés</translation>
    </message>
    <message>
        <source>Your active roster contains injured players!&lt;br&gt;Please check your %1.</source>
        <translation>Votre effectif actif compte des joueurs blessés !&lt;br&gt;Veuillez vérifier votre %1.</translation>
    </message>
    <message>
        <source>team roster</source>
        <translation>effectif</translation>
    </message>
    <message>
        <source>Today the %1 start. Please review your %2.</source>
        <translation>Aujourd&apos;hui commencent les %1. Veuillez revoir votre %2.</translation>
    </message>
    <message>
        <source>The trading deadline is %1. You can initiate trades in the league.</source>
        <translation>La date limite des échanges est %1. Vous pouvez proposer des échanges dans la ligue.</translation>
    </message>
    <message>
        <source>today</source>
        <translation>aujourd&apos;hui</translation>
    </message>
    <message>
        <source>nearing</source>
        <translation>proche</translation>
    </message>
    <message>
        <source>You have trade offers waiting for a response in your %1.</source>
        <translation>Des offres d&apos;échange attendent une réponse dans votre %1.</translation>
    </message>
    <message>
        <source>mailbox</source>
        <translation>boîte de réception</translation>
    </message>
    <message>
        <source>The free agency filing date is approaching. Please check your %1 screen.</source>
        <translation>La date limite du marché des joueurs autonomes approche. Veuillez consulter l&apos;écran %1.</translation>
    </message>
    <message>
        <source>possible free agents</source>
        <translation>joueurs autonomes potentiels</translation>
    </message>
    <message>
        <source>Your lineup has open spots. Please review your %1.</source>
        <translation>Votre alignement a des places libres. Veuillez revoir votre %1.</translation>
    </message>
    <message>
        <source>There are currently no urgent tasks waiting. To get a current overview of your team, please visit the %1.</source>
        <translation>Aucune tâche urgente pour le moment. Pour un aperçu de votre équipe, consultez votre %1.</translation>
    </message>
    <message>
        <source>The %1 is nearing. You have less than %2 open spots on your protected list. Please check your %3.</source>
        <translation>Le %1 approche. Il vous reste moins de %2 places libres sur votre liste de protection. Veuillez vérifier votre %3.</translation>
    </message>
    <message>
        <source>It&apos;s the Regular Season Start in the %1. The perfect time to set up your %2. Make sure your %3 are all ready to go. Good luck this season.</source>
        <translation>La saison régulière de la %1 commence. Le moment idéal pour bâtir votre %2. Assurez-vous que votre %3 est prêt. Bonne chance cette saison !</translation>
    </message>
    <message>
        <source>Players who have reacted to your contract offer may still be waiting for a new offer.</source>
        <translation>Des joueurs qui ont réagi à votre offre de contrat attendent peut-être une nouvelle offre.</translation>
    </message>
</context>
<context>
    <name>JobOffersScreen</name>
    <message>
        <source>TEAM</source>
        <translation>ÉQUIPE</translation>
    </message>
    <message>
        <source>LEAGUE</source>
        <translation>LIGUE</translation>
    </message>
    <message>
        <source>OBJECTIVE</source>
        <translation>OBJECTIF</translation>
    </message>
    <message>
        <source>Take Over Team</source>
        <translation>Prendre l&apos;équipe en main</translation>
    </message>
    <message>
        <source>Apply For Job</source>
        <translation>Postuler</translation>
    </message>
    <message>
        <source>Create Scouting Reports</source>
        <translation>Création des rapports de dépistage</translation>
    </message>
    <message>
        <source>No club has a job open for you today. A club that parts with its manager lists the job here; the list is looked at afresh every day.</source>
        <translation>Aucun club n&apos;a de poste libre pour vous aujourd&apos;hui. Un club qui se sépare de son manager propose le poste ici ; la liste est revue chaque jour.</translation>
    </message>
</context>
<context>
    <name>LeagueClubListScreen</name>
    <message>
        <source>ASK ASSISTANT</source>
        <translation>DEMANDER À L&apos;ADJOINT</translation>
    </message>
</context>
<context>
    <name>LeagueEditScreen</name>
    <message>
        <source> None</source>
        <translation> Aucune</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>EDIT LEAGUE</source>
        <translation>MODIFIER</translation>
    </message>
    <message>
        <source>LEAGUE INFO</source>
        <translation>INFOS SUR LA LIGUE</translation>
    </message>
    <message>
        <source>LEAGUE RULES</source>
        <translation>RÈGLES DE LA LIGUE</translation>
    </message>
    <message>
        <source>AWARDS / FINANCES</source>
        <translation>TROPHÉES / FINANCES</translation>
    </message>
    <message>
        <source>NAMES / STRUCTURE</source>
        <translation>NOMS / STRUCTURE</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>You have to generate a new Schedule!</source>
        <translation>Vous devez générer un nouveau calendrier !</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name Finals</source>
        <translation>Nom de la finale</translation>
    </message>
    <message>
        <source>Finals</source>
        <translation>Finale</translation>
    </message>
    <message>
        <source>Days Rest before Finals</source>
        <translation>Jours de repos avant la finale</translation>
    </message>
    <message>
        <source>Fix Arena (Finals)</source>
        <translation>Aréna fixe (finale)</translation>
    </message>
    <message>
        <source>Name Semifinals</source>
        <translation>Nom des demi-finales</translation>
    </message>
    <message>
        <source>Semifinals</source>
        <translation>Demi-finales</translation>
    </message>
    <message>
        <source>Days Rest before Semifinals</source>
        <translation>Jours de repos avant les demi-finales</translation>
    </message>
    <message>
        <source>Fix Arena (Semifinals)</source>
        <translation>Aréna fixe (demi-finales)</translation>
    </message>
    <message>
        <source>Name Quarterfinals</source>
        <translation>Nom des quarts de finale</translation>
    </message>
    <message>
        <source>Quarterfinals</source>
        <translation>Quarts de finale</translation>
    </message>
    <message>
        <source>Days Rest before Quarterfinals</source>
        <translation>Jours de repos avant les quarts</translation>
    </message>
    <message>
        <source>Fix Arena (Quarterfinals)</source>
        <translation>Aréna fixe (quarts de finale)</translation>
    </message>
    <message>
        <source>Name Round of 16</source>
        <translation>Nom des huitièmes de finale</translation>
    </message>
    <message>
        <source>Round Of 16</source>
        <translation>Huitièmes de finale</translation>
    </message>
    <message>
        <source>Days Rest before Round of 16</source>
        <translation>Jours de repos avant les huitièmes</translation>
    </message>
    <message>
        <source>Fix Arena (Round of 16)</source>
        <translation>Aréna fixe (huitièmes)</translation>
    </message>
    <message>
        <source>PLAYOFFS</source>
        <translation>SÉRIES</translation>
    </message>
    <message>
        <source>CREATE PLAYOFFS</source>
        <translation>CRÉER LES SÉRIES</translation>
    </message>
    <message>
        <source>REMOVE PLAYOFFS</source>
        <translation>SUPPRIMER LES SÉRIES</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondes</translation>
    </message>
    <message>
        <source>Calculate Participants</source>
        <translation>Déterminer les participants</translation>
    </message>
    <message>
        <source>Calculate Fixtures</source>
        <translation>Déterminer les affiches</translation>
    </message>
    <message>
        <source>Calculate Participants (Div. Leader Seeded)</source>
        <translation>Participants (meneurs de division classés)</translation>
    </message>
    <message>
        <source>Calculate Participants (Conf. Leader Seeded)</source>
        <translation>Participants (meneurs d&apos;association classés)</translation>
    </message>
    <message>
        <source>Calculate Fixtures (Div. Leader Seeded)</source>
        <translation>Affiches (meneurs de division classés)</translation>
    </message>
    <message>
        <source>Calculate Fixtures (Conf. Leader Seeded)</source>
        <translation>Affiches (meneurs d&apos;association classés)</translation>
    </message>
    <message>
        <source>PRE-PLAYOFFS</source>
        <translation>PRÉ-SÉRIES</translation>
    </message>
    <message>
        <source>Teams Qualify for Playoffs</source>
        <translation>Équipes qualifiées pour les séries</translation>
    </message>
    <message>
        <source>RELEGATION</source>
        <translation>RELÉGATION</translation>
    </message>
    <message>
        <source>CREATE RELEGATION</source>
        <translation>CRÉER LA RELÉGATION</translation>
    </message>
    <message>
        <source>REMOVE RELEGATION</source>
        <translation>SUPPRIMER LA RELÉGATION</translation>
    </message>
    <message>
        <source>The total number of Teams has to be even</source>
        <translation>Le nombre total d&apos;équipes doit être pair</translation>
    </message>
    <message>
        <source>Teams (Rel. League)</source>
        <translation>Équipes (ligue reléguée)</translation>
    </message>
    <message>
        <source>Teams (Prom. League)</source>
        <translation>Équipes (ligue promue)</translation>
    </message>
    <message>
        <source>Promotion League</source>
        <translation>Ligue de promotion</translation>
    </message>
    <message>
        <source>INTERLEAGUE TOURNAMENT</source>
        <translation>TOURNOI INTERLIGUES</translation>
    </message>
    <message>
        <source>CREATE</source>
        <translation>CRÉER</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>CHOISIR</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>SUPPRIMER</translation>
    </message>
    <message>
        <source>Date (Day / Month)</source>
        <translation>Date (jour / mois)</translation>
    </message>
    <message>
        <source>Host Team</source>
        <translation>Équipe hôte</translation>
    </message>
    <message>
        <source>Fixtures</source>
        <translation>Affiches</translation>
    </message>
    <message>
        <source> No Host Team</source>
        <translation> Aucune équipe hôte</translation>
    </message>
    <message>
        <source> Random Team</source>
        <translation> Équipe au hasard</translation>
    </message>
    <message>
        <source>No Junior League</source>
        <translation>Aucune ligue junior</translation>
    </message>
    <message>
        <source>Canadian Junior</source>
        <translation>Juniors canadiens</translation>
    </message>
    <message>
        <source>European Junior</source>
        <translation>Juniors européens</translation>
    </message>
    <message>
        <source>US College</source>
        <translation>Universités américaines</translation>
    </message>
    <message>
        <source>LEAGUE DETAILS</source>
        <translation>DÉTAILS DE LA LIGUE</translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation>Abréviation</translation>
    </message>
    <message>
        <source>Cup Name</source>
        <translation>Nom du trophée</translation>
    </message>
    <message>
        <source>Nation</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Draft Two</source>
        <translation>Repêchage deux</translation>
    </message>
    <message>
        <source>Draft One</source>
        <translation>Repêchage un</translation>
    </message>
    <message>
        <source>Junior Type</source>
        <translation>Type de junior</translation>
    </message>
    <message>
        <source>League Value</source>
        <translation>Valeur de la ligue</translation>
    </message>
    <message>
        <source>(higher -&gt; better)</source>
        <translation>(plus haut = meilleur)</translation>
    </message>
    <message>
        <source>Trade Frequency</source>
        <translation>Fréquence des échanges</translation>
    </message>
    <message>
        <source>(higher -&gt; more trades)</source>
        <translation>(plus haut -&gt; plus d&apos;échanges)</translation>
    </message>
    <message>
        <source>Average Budget</source>
        <translation>Budget moyen</translation>
    </message>
    <message>
        <source>Allocate Random Contracts to all Players</source>
        <translation>Donner des contrats au hasard à tous</translation>
    </message>
    <message>
        <source>Reset All Injuries</source>
        <translation>Effacer toutes les blessures</translation>
    </message>
    <message>
        <source>Reset Happiness of all Players</source>
        <translation>Remettre à zéro l&apos;humeur des joueurs</translation>
    </message>
    <message>
        <source>Run Computer Manager on all Teams</source>
        <translation>Lancer le DG ordinateur pour toutes</translation>
    </message>
    <message>
        <source>Generate a new Schedule</source>
        <translation>Générer un nouveau calendrier</translation>
    </message>
    <message>
        <source>Convert the League&apos;s Schedule File</source>
        <translation>Convertir le calendrier de la ligue</translation>
    </message>
    <message>
        <source>New Schedule generated!</source>
        <translation>Nouveau calendrier généré !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Invalid Schedule generated!</source>
        <translation>Calendrier généré invalide !</translation>
    </message>
    <message>
        <source>Create Names</source>
        <translation>Créer des noms</translation>
    </message>
    <message>
        <source>DRAFT TWO</source>
        <translation>REPÊCHAGE DEUX</translation>
    </message>
    <message>
        <source>DRAFT ONE</source>
        <translation>REPÊCHAGE UN</translation>
    </message>
    <message>
        <source>Undrafted League Eligible</source>
        <translation>Non repêchés admissibles</translation>
    </message>
    <message>
        <source>Draft Date (Day / Month)</source>
        <translation>Date du repêchage (jour / mois)</translation>
    </message>
    <message>
        <source>Draft Order Type</source>
        <translation>Ordre du repêchage</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>Lottery</source>
        <translation>Loterie</translation>
    </message>
    <message>
        <source>Nation Two</source>
        <translation>Nation deux</translation>
    </message>
    <message>
        <source>Nation One</source>
        <translation>Nation un</translation>
    </message>
    <message>
        <source>Region Two</source>
        <translation>Région deux</translation>
    </message>
    <message>
        <source>Region One</source>
        <translation>Région un</translation>
    </message>
    <message>
        <source>Age Two (Minimum / Maximum)</source>
        <translation>Âge deux (minimum / maximum)</translation>
    </message>
    <message>
        <source>Age One (Minimum / Maximum)</source>
        <translation>Âge un (minimum / maximum)</translation>
    </message>
    <message>
        <source>Use second Nation/Region</source>
        <translation>Utiliser une 2e nation/région</translation>
    </message>
    <message>
        <source>Typical Salary (Star)</source>
        <translation>Salaire type (vedette)</translation>
    </message>
    <message>
        <source>Typical Salary (Good)</source>
        <translation>Salaire type (bon)</translation>
    </message>
    <message>
        <source>Typical Salary (Average)</source>
        <translation>Salaire type (moyen)</translation>
    </message>
    <message>
        <source>Typical Salary (Poor)</source>
        <translation>Salaire type (faible)</translation>
    </message>
    <message>
        <source>PLAYER SALARIES</source>
        <translation>SALAIRES DES JOUEURS</translation>
    </message>
    <message>
        <source>AWARDS</source>
        <translation>TROPHÉES</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>ROSTER RULES</source>
        <translation>RÈGLES DE L&apos;EFFECTIF</translation>
    </message>
    <message>
        <source>Eligible Skater</source>
        <translation>Patineurs admissibles</translation>
    </message>
    <message>
        <source>Eligible Goalies</source>
        <translation>Gardiens admissibles</translation>
    </message>
    <message>
        <source>Dressed</source>
        <translation>En uniforme</translation>
    </message>
    <message>
        <source>Active Roster</source>
        <translation>Alignement actif</translation>
    </message>
    <message>
        <source>Contract Maximum</source>
        <translation>Maximum de contrats</translation>
    </message>
    <message>
        <source>Player Protected List</source>
        <translation>Liste de protection</translation>
    </message>
    <message>
        <source>Waiver Counter</source>
        <translation>Compteur de ballottage</translation>
    </message>
    <message>
        <source>Injury Reserve Counter</source>
        <translation>Compteur blessés</translation>
    </message>
    <message>
        <source>Max. Foreign Players</source>
        <translation>Max. de joueurs étrangers</translation>
    </message>
    <message>
        <source>(Dressed)</source>
        <translation>(En uniforme)</translation>
    </message>
    <message>
        <source>(On Roster)</source>
        <translation>(Dans l&apos;effectif)</translation>
    </message>
    <message>
        <source>Min. Prospects Needed</source>
        <translation>Min. d&apos;espoirs requis</translation>
    </message>
    <message>
        <source>Prospects Max Age</source>
        <translation>Âge max. des espoirs</translation>
    </message>
    <message>
        <source>Salary Cap (0 = None)</source>
        <translation>Plafond salarial (0 = aucun)</translation>
    </message>
    <message>
        <source>Salary Floor</source>
        <translation>Plancher salarial</translation>
    </message>
    <message>
        <source>Trading</source>
        <translation>Échanges</translation>
    </message>
    <message>
        <source>Include Money in Trades</source>
        <translation>Argent dans les échanges</translation>
    </message>
    <message>
        <source>Buy Players</source>
        <translation>Acheter des joueurs</translation>
    </message>
    <message>
        <source>Trading Deadline</source>
        <translation>Date limite des échanges</translation>
    </message>
    <message>
        <source>Trading Deadline (Day / Month)</source>
        <translation>Date limite des échanges (jour / mois)</translation>
    </message>
    <message>
        <source>League Rights</source>
        <translation>Droits de la ligue</translation>
    </message>
    <message>
        <source>CONTRACT RULES</source>
        <translation>RÈGLES DES CONTRATS</translation>
    </message>
    <message>
        <source>Minimum Age</source>
        <translation>Âge minimum</translation>
    </message>
    <message>
        <source>Maximum Age</source>
        <translation>Âge maximum</translation>
    </message>
    <message>
        <source>Entry Level Contracts</source>
        <translation>Contrats d&apos;entrée</translation>
    </message>
    <message>
        <source>Entry Level Max. (0 = None)</source>
        <translation>Contrat d&apos;entrée max. (0 = aucun)</translation>
    </message>
    <message>
        <source>Minimum Salary (0 = None)</source>
        <translation>Salaire minimum (0 = aucun)</translation>
    </message>
    <message>
        <source>Free Agents</source>
        <translation>Agents libres</translation>
    </message>
    <message>
        <source>Restricted FAs</source>
        <translation>Autonomes avec comp.</translation>
    </message>
    <message>
        <source>Offer Sheets (Day / Month)</source>
        <translation>Offres hostiles (jour / mois)</translation>
    </message>
    <message>
        <source>Buyout Regular Season</source>
        <translation>Rachat en saison régulière</translation>
    </message>
    <message>
        <source>Unconditional Waivers</source>
        <translation>Ballottage inconditionnel</translation>
    </message>
    <message>
        <source>GAME RULES</source>
        <translation>RÈGLES DU JEU</translation>
    </message>
    <message>
        <source>Points Win</source>
        <translation>Points victoire</translation>
    </message>
    <message>
        <source>Points Win Overtime</source>
        <translation>Pts victoire prol.</translation>
    </message>
    <message>
        <source>Points Win Penalties</source>
        <translation>Pts victoire fus.</translation>
    </message>
    <message>
        <source>Points Loss Overtime</source>
        <translation>Pts défaite prol.</translation>
    </message>
    <message>
        <source>Points Loss Penalties</source>
        <translation>Pts défaite fus.</translation>
    </message>
    <message>
        <source>Points Draw</source>
        <translation>Points match nul</translation>
    </message>
    <message>
        <source>Period Length</source>
        <translation>Durée d&apos;une période</translation>
    </message>
    <message>
        <source>Overtime Skater</source>
        <translation>Patineurs en prolongation</translation>
    </message>
    <message>
        <source>Length Overtime</source>
        <translation>Durée de la prolongation</translation>
    </message>
    <message>
        <source>Penalty Shots</source>
        <translation>Tirs de barrage</translation>
    </message>
    <message>
        <source>Sudden Death</source>
        <translation>Mort subite</translation>
    </message>
    <message>
        <source>Overtime Draw</source>
        <translation>Nul après prolongation</translation>
    </message>
    <message>
        <source>GAME RULES PLAYOFFS</source>
        <translation>RÈGLES DES SÉRIES</translation>
    </message>
    <message>
        <source>Skater Overtime</source>
        <translation>Patineurs en prolongation</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>NICKNAME</source>
        <translation>SURNOM</translation>
    </message>
    <message>
        <source>ABBR.</source>
        <translation>ABR.</translation>
    </message>
    <message>
        <source>Add Conference</source>
        <translation>Ajouter une association</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Move Team</source>
        <translation>Déplacer l&apos;équipe</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Add Team</source>
        <translation>Ajouter une équipe</translation>
    </message>
    <message>
        <source>Add Inactive Team</source>
        <translation>Ajouter une équipe inactive</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Association</translation>
    </message>
    <message>
        <source>Add Division</source>
        <translation>Ajouter une division</translation>
    </message>
    <message>
        <source>%1 Arena</source>
        <translation>Aréna %1</translation>
    </message>
    <message>
        <source>Min. Games per Contract Year</source>
        <translation>Matchs min. par année de contrat</translation>
    </message>
    <message>
        <source>SAVE CHANGES</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <source>Best Of 1</source>
        <translation>Meilleur de 1</translation>
    </message>
    <message>
        <source>Best Of 3</source>
        <translation>Meilleur de 3</translation>
    </message>
    <message>
        <source>Best Of 5</source>
        <translation>Meilleur de 5</translation>
    </message>
    <message>
        <source>Best Of 7</source>
        <translation>Meilleur de 7</translation>
    </message>
    <message>
        <source>Complete League</source>
        <translation>Ligue entière</translation>
    </message>
    <message>
        <source>Conferences Separate</source>
        <translation>Conférences séparées</translation>
    </message>
    <message>
        <source>Divisions Separate</source>
        <translation>Divisions séparées</translation>
    </message>
    <message>
        <source>1 Team</source>
        <translation>1 équipe</translation>
    </message>
    <message>
        <source>2 Teams</source>
        <translation>2 équipes</translation>
    </message>
    <message>
        <source>Group Stage</source>
        <translation>Phase de groupes</translation>
    </message>
    <message>
        <source>Double Round Robin</source>
        <translation>Double aller-retour</translation>
    </message>
    <message>
        <source>First Team Seeded</source>
        <translation>Première équipe classée tête de série</translation>
    </message>
    <message>
        <source>Tie Breaker</source>
        <translation>Match décisif</translation>
    </message>
    <message>
        <source>CALCULATE</source>
        <translation>CALCULER</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>EFFACER</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>GÉNÉRER</translation>
    </message>
    <message>
        <source>EXPORT SCHEDULE</source>
        <translation>EXPORTER LE CALENDRIER</translation>
    </message>
    <message>
        <source>Only a manager in commissioner mode can change the league: switch it on in the manager options.</source>
        <translation>Seul un manager en mode commissaire peut modifier la ligue : activez-le dans les options du manager.</translation>
    </message>
    <message>
        <source>Clubs, conferences, divisions, competitions and the schedule can be changed only in the off-season, after the playoffs. Names, rules, salaries and awards save today.</source>
        <translation>Les clubs, conférences, divisions, compétitions et le calendrier ne se modifient qu&apos;à l&apos;intersaison, après les playoffs. Les noms, règles, salaires et trophées sont enregistrés aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>LeagueEventsScreen</name>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>ÉVÉNEMENT</translation>
    </message>
</context>
<context>
    <name>LeagueExpansion</name>
    <message>
        <source>Seattle Arena</source>
        <translation>Aréna de Seattle</translation>
    </message>
    <message>
        <source>Quebec Arena</source>
        <translation>Aréna de Québec</translation>
    </message>
    <message>
        <source>Submit Protection Lists</source>
        <translation>Remettre les listes de protection</translation>
    </message>
</context>
<context>
    <name>LeagueHomeScreen</name>
    <message>
        <source>Goals</source>
        <translation>Buts</translation>
    </message>
    <message>
        <source>Assists</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Powerplay Goals</source>
        <translation>Buts en AN</translation>
    </message>
    <message>
        <source>Shorthanded Goals</source>
        <translation>Buts en DN</translation>
    </message>
    <message>
        <source>Powerplay Chances</source>
        <translation>Avantages numériques</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Victoires</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Arrêts</translation>
    </message>
    <message>
        <source>Shutouts</source>
        <translation>Blanchissages</translation>
    </message>
    <message>
        <source>Goals Against</source>
        <translation>Buts encaissés</translation>
    </message>
    <message>
        <source>SH Goals Against</source>
        <translation>Buts accordés en AN</translation>
    </message>
    <message>
        <source>PP Goals Against</source>
        <translation>Buts accordés en DN</translation>
    </message>
    <message>
        <source>Shorthanded Chances</source>
        <translation>Désavantages numériques</translation>
    </message>
    <message>
        <source>LEAGUE NEWS</source>
        <translation>NOUVELLES DE LA LIGUE</translation>
    </message>
    <message>
        <source>STANDINGS</source>
        <translation>CLASSEMENT</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>ÉVÉNEMENTS</translation>
    </message>
    <message>
        <source>TRANS.</source>
        <translation>TRANS.</translation>
    </message>
    <message>
        <source>INJURIES</source>
        <translation>BLESSURES</translation>
    </message>
    <message>
        <source>TOP SKATERS</source>
        <translation>MEILLEURS PATINEURS</translation>
    </message>
    <message>
        <source>TEAM SCORING LEADERS</source>
        <translation>MEILLEURS MARQUEURS PAR ÉQUIPE</translation>
    </message>
    <message>
        <source>TOP GOALIES</source>
        <translation>MEILLEURS GARDIENS</translation>
    </message>
    <message>
        <source>TEAM DEFENDING LEADERS</source>
        <translation>MEILLEURS DÉFENSEURS PAR ÉQUIPE</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>PJ</translation>
    </message>
    <message>
        <source>W</source>
        <translation>V</translation>
    </message>
    <message>
        <source>L</source>
        <translation>D</translation>
    </message>
    <message>
        <source>OTL</source>
        <translation>DP</translation>
    </message>
    <message>
        <source>P</source>
        <translation>PTS</translation>
    </message>
    <message>
        <source>GF</source>
        <translation>BP</translation>
    </message>
    <message>
        <source>GA</source>
        <translation>BC</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Trade (from %1)</source>
        <translation>Échange (de %1)</translation>
    </message>
    <message>
        <source>Retired</source>
        <translation>Retraité</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>Libéré</translation>
    </message>
    <message>
        <source>Becomes Free Agent</source>
        <translation>Devient joueur autonome</translation>
    </message>
    <message>
        <source>Contract Ext. - %1 / %2</source>
        <translation>Prolongation – %1 / %2</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation>Jalon</translation>
    </message>
    <message>
        <source>Needs</source>
        <translation>Besoins</translation>
    </message>
    <message>
        <source>SUBJECT</source>
        <translation>SUJET</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
</context>
<context>
    <name>LeagueInfoScreen</name>
    <message>
        <source>Abbreviation</source>
        <translation>Abréviation</translation>
    </message>
    <message>
        <source>Nation</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Équipes</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Associations</translation>
    </message>
    <message>
        <source>Divisions</source>
        <translation>Divisions</translation>
    </message>
    <message>
        <source>Av. Attendance</source>
        <translation>Assistance moyenne</translation>
    </message>
    <message>
        <source>Av. Budget</source>
        <translation>Budget moyen</translation>
    </message>
    <message>
        <source>Affiliated League 1</source>
        <translation>Ligue affiliée 1</translation>
    </message>
    <message>
        <source>Affiliated League 2</source>
        <translation>Ligue affiliée 2</translation>
    </message>
    <message>
        <source>Playable</source>
        <translation>Jouable</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Repêchage</translation>
    </message>
    <message>
        <source>Draft 2</source>
        <translation>Repêchage 2</translation>
    </message>
    <message>
        <source>Dressed</source>
        <translation>En uniforme</translation>
    </message>
    <message>
        <source>Active Roster</source>
        <translation>Alignement actif</translation>
    </message>
    <message>
        <source>Contract Maximum</source>
        <translation>Maximum de contrats</translation>
    </message>
    <message>
        <source>Player Protected List</source>
        <translation>Liste de protection</translation>
    </message>
    <message>
        <source>Eligible Skater</source>
        <translation>Patineurs admissibles</translation>
    </message>
    <message>
        <source>Eligible Goalies</source>
        <translation>Gardiens admissibles</translation>
    </message>
    <message>
        <source>Waiver Counter</source>
        <translation>Compteur de ballottage</translation>
    </message>
    <message>
        <source>Injury Reserve Counter</source>
        <translation>Compteur blessés</translation>
    </message>
    <message>
        <source>Max. Foreign Players</source>
        <translation>Max. de joueurs étrangers</translation>
    </message>
    <message>
        <source>Min. Prospects Needed</source>
        <translation>Min. d&apos;espoirs requis</translation>
    </message>
    <message>
        <source>Minimum Age</source>
        <translation>Âge minimum</translation>
    </message>
    <message>
        <source>Maximum Age</source>
        <translation>Âge maximum</translation>
    </message>
    <message>
        <source>Entry Level Contracts</source>
        <translation>Contrats d&apos;entrée</translation>
    </message>
    <message>
        <source>Entry Level Max.</source>
        <translation>Contrat d&apos;entrée max.</translation>
    </message>
    <message>
        <source>Minimum Salary</source>
        <translation>Salaire minimum</translation>
    </message>
    <message>
        <source>Free Agents</source>
        <translation>Agents libres</translation>
    </message>
    <message>
        <source>Restricted FAs</source>
        <translation>Autonomes avec comp.</translation>
    </message>
    <message>
        <source>Offer Sheets</source>
        <translation>Offres hostiles</translation>
    </message>
    <message>
        <source>Minor Option Needed</source>
        <translation>Option mineure requise</translation>
    </message>
    <message>
        <source>Minor Option Max Age</source>
        <translation>Âge max. de l&apos;option mineure</translation>
    </message>
    <message>
        <source>Buyout Regular Season</source>
        <translation>Rachat en saison régulière</translation>
    </message>
    <message>
        <source>Unconditional Waivers</source>
        <translation>Ballottage inconditionnel</translation>
    </message>
    <message>
        <source>Reg. Season Games</source>
        <translation>Matchs de saison régulière</translation>
    </message>
    <message>
        <source>Salary Cap</source>
        <translation>Plafond salarial</translation>
    </message>
    <message>
        <source>Salary Floor</source>
        <translation>Plancher salarial</translation>
    </message>
    <message>
        <source>Playoffs</source>
        <translation>Séries éliminatoires</translation>
    </message>
    <message>
        <source>All-Star Game</source>
        <translation>Match des étoiles</translation>
    </message>
    <message>
        <source>Trading</source>
        <translation>Échanges</translation>
    </message>
    <message>
        <source>Trading Deadline</source>
        <translation>Date limite des échanges</translation>
    </message>
    <message>
        <source>League Rights</source>
        <translation>Droits de la ligue</translation>
    </message>
    <message>
        <source>Relegation Teams</source>
        <translation>Équipes reléguées</translation>
    </message>
    <message>
        <source>Relegation League</source>
        <translation>Ligue de relégation</translation>
    </message>
    <message>
        <source>Playdowns</source>
        <translation>Séries de relégation</translation>
    </message>
    <message>
        <source>Points Win</source>
        <translation>Points victoire</translation>
    </message>
    <message>
        <source>Points Win Overtime</source>
        <translation>Pts victoire prol.</translation>
    </message>
    <message>
        <source>Points Win Penalties</source>
        <translation>Pts victoire fus.</translation>
    </message>
    <message>
        <source>Points Loss Overtime</source>
        <translation>Pts défaite prol.</translation>
    </message>
    <message>
        <source>Points Loss Penalties</source>
        <translation>Pts défaite fus.</translation>
    </message>
    <message>
        <source>Points Draw</source>
        <translation>Points match nul</translation>
    </message>
    <message>
        <source>Period Length</source>
        <translation>Durée d&apos;une période</translation>
    </message>
    <message>
        <source>Overtime Skater</source>
        <translation>Patineurs en prolongation</translation>
    </message>
    <message>
        <source>Length Overtime</source>
        <translation>Durée de la prolongation</translation>
    </message>
    <message>
        <source>Penalty Shots</source>
        <translation>Tirs de barrage</translation>
    </message>
    <message>
        <source>Sudden Death</source>
        <translation>Mort subite</translation>
    </message>
    <message>
        <source>Overtime Draw</source>
        <translation>Nul après prolongation</translation>
    </message>
    <message>
        <source>Skater Overtime</source>
        <translation>Patineurs en prolongation</translation>
    </message>
    <message>
        <source>LEAGUE INFO</source>
        <translation>INFOS SUR LA LIGUE</translation>
    </message>
    <message>
        <source>ROSTER RULES</source>
        <translation>RÈGLES DE L&apos;EFFECTIF</translation>
    </message>
    <message>
        <source>CONTRACT RULES</source>
        <translation>RÈGLES DES CONTRATS</translation>
    </message>
    <message>
        <source>LEAGUE RULES</source>
        <translation>RÈGLES DE LA LIGUE</translation>
    </message>
    <message>
        <source>GAME RULES</source>
        <translation>RÈGLES DU JEU</translation>
    </message>
    <message>
        <source>GAME RULES PLAYOFFS</source>
        <translation>RÈGLES DES SÉRIES</translation>
    </message>
    <message>
        <source>%1 Rounds</source>
        <translation>%1 rondes</translation>
    </message>
    <message>
        <source>No Draft</source>
        <translation>Aucun repêchage</translation>
    </message>
    <message>
        <source>%1 Players (Under%2)</source>
        <translation>%1 joueurs (moins de %2 ans)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>No Minimum Age</source>
        <translation>Aucun âge minimum</translation>
    </message>
    <message>
        <source>No Maximum Age</source>
        <translation>Aucun âge maximum</translation>
    </message>
    <message>
        <source>No Offersheets</source>
        <translation>Aucune offre hostile</translation>
    </message>
    <message>
        <source>No Salary cap</source>
        <translation>Aucun plafond salarial</translation>
    </message>
    <message>
        <source>No Salary Floor</source>
        <translation>Aucun plancher salarial</translation>
    </message>
    <message>
        <source>No Playoffs</source>
        <translation>Aucunes séries</translation>
    </message>
    <message>
        <source>No Trading Deadline</source>
        <translation>Aucune date limite des échanges</translation>
    </message>
    <message>
        <source>No Relegation</source>
        <translation>Aucune relégation</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>%1 Players</source>
        <translation>%1 joueurs</translation>
    </message>
    <message>
        <source>%1 Day(s)</source>
        <translation>%1 jour(s)</translation>
    </message>
    <message>
        <source>%1 Years</source>
        <translation>%1 ans</translation>
    </message>
    <message>
        <source>%1 Games</source>
        <translation>%1 matchs</translation>
    </message>
    <message>
        <source>%1 Team(s)</source>
        <translation>%1 équipe(s)</translation>
    </message>
    <message>
        <source>%1 Point(s)</source>
        <translation>%1 point(s)</translation>
    </message>
    <message>
        <source>%1 Minute(s)</source>
        <translation>%1 minute(s)</translation>
    </message>
    <message>
        <source>%1 Shots</source>
        <translation>%1 tirs</translation>
    </message>
</context>
<context>
    <name>LeagueMenuDialog</name>
    <message>
        <source>BASICS</source>
        <translation>ESSENTIEL</translation>
    </message>
    <message>
        <source>League Home Screen</source>
        <translation>Accueil de la ligue</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>Scores / Schedule</source>
        <translation>Résultats / Calendrier</translation>
    </message>
    <message>
        <source>Stats &amp;&amp; Leaders</source>
        <translation>Stats &amp;&amp; meneurs</translation>
    </message>
    <message>
        <source>TRANSACTIONS</source>
        <translation>TRANSACTIONS</translation>
    </message>
    <message>
        <source>Free Agents</source>
        <translation>Agents libres</translation>
    </message>
    <message>
        <source>Trading Block</source>
        <translation>Joueurs sur le marché</translation>
    </message>
    <message>
        <source>Waiver Wire</source>
        <translation>Ballottage</translation>
    </message>
    <message>
        <source>RFA / Offer Sheets</source>
        <translation>JAC / Offres hostiles</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>LOGS</source>
        <translation>JOURNAUX</translation>
    </message>
    <message>
        <source>INFO &amp; REPORTS</source>
        <translation>INFOS &amp; RAPPORTS</translation>
    </message>
    <message>
        <source>League News</source>
        <translation>Nouvelles de la ligue</translation>
    </message>
    <message>
        <source>League Events</source>
        <translation>Événements de la ligue</translation>
    </message>
    <message>
        <source>Milestone Watch</source>
        <translation>Étapes en vue</translation>
    </message>
    <message>
        <source>League History</source>
        <translation>Histoire de la ligue</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>AVANCÉ</translation>
    </message>
    <message>
        <source>League Rules</source>
        <translation>Règlement de la ligue</translation>
    </message>
    <message>
        <source>League Settings</source>
        <translation>Réglages de la ligue</translation>
    </message>
    <message>
        <source>Edit League</source>
        <translation>Modifier la ligue</translation>
    </message>
    <message>
        <source>Other Leagues</source>
        <translation>Autres ligues</translation>
    </message>
    <message>
        <source>%1 Log</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>LeagueRosterScreen</name>
    <message>
        <source>FREE AGENTS</source>
        <translation>AGENTS LIBRES</translation>
    </message>
    <message>
        <source>TRADE LIST</source>
        <translation>LISTE D&apos;ÉCHANGE</translation>
    </message>
    <message>
        <source>WAIVER</source>
        <translation>BALLOTAGE</translation>
    </message>
    <message>
        <source>INJURY LIST</source>
        <translation>LISTE DES BLESSÉS</translation>
    </message>
    <message>
        <source>RFA / OFFER SHEETS</source>
        <translation>JAC / OFFRES HOSTILES</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTRE</translation>
    </message>
    <message>
        <source>Number of players: %1 / -</source>
        <translation>Nombre de joueurs : %1 / -</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>Remove From Trade Block</source>
        <translation>Retirer du marché des échanges</translation>
    </message>
    <message>
        <source>Remove From Shortlist</source>
        <translation>Retirer de la liste de suivi</translation>
    </message>
    <message>
        <source>Add To Shortlist</source>
        <translation>Ajouter à la liste de suivi</translation>
    </message>
    <message>
        <source>Trade Offer</source>
        <translation>Offre d&apos;échange</translation>
    </message>
    <message>
        <source>Transfer Offer</source>
        <translation>Offre de transfert</translation>
    </message>
    <message>
        <source>Offer Contract</source>
        <translation>Proposer un contrat</translation>
    </message>
    <message>
        <source>Claim Player</source>
        <translation>Réclamer le joueur</translation>
    </message>
    <message>
        <source>Too many Foreigners on the Active Roster.</source>
        <translation>Trop d&apos;étrangers dans l&apos;effectif actif.</translation>
    </message>
    <message>
        <source>Waiver!</source>
        <translation>Ballottage !</translation>
    </message>
    <message>
        <source>%1 claimed!</source>
        <translation>%1 réclamé !</translation>
    </message>
</context>
<context>
    <name>LeagueScreenFrame</name>
    <message>
        <source>LEAGUE HOME</source>
        <translation>LIGUE</translation>
    </message>
    <message>
        <source>STANDINGS</source>
        <translation>CLASSEMENT</translation>
    </message>
    <message>
        <source>SCHEDULE</source>
        <translation>CALENDRIER</translation>
    </message>
    <message>
        <source>LEAGUE STATS</source>
        <translation>STATS DE LA LIGUE</translation>
    </message>
    <message>
        <source>TRANSACTIONS</source>
        <translation>TRANSACTIONS</translation>
    </message>
    <message>
        <source>NEWS</source>
        <translation>NOUVELLES</translation>
    </message>
    <message>
        <source>LEAGUE EVENTS</source>
        <translation>ÉVÉNEMENTS</translation>
    </message>
    <message>
        <source>GAME SETUP</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>LEAGUE SETUP</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>RÉGLAGES</translation>
    </message>
    <message>
        <source>RULES</source>
        <translation>RÈGLEMENT</translation>
    </message>
</context>
<context>
    <name>LeagueSettingsScreen</name>
    <message>
        <source>Mental Minimum</source>
        <translation>Mental minimum</translation>
    </message>
    <message>
        <source>Mental Average</source>
        <translation>Mental moyen</translation>
    </message>
    <message>
        <source>Mental Good</source>
        <translation>Mental bon</translation>
    </message>
    <message>
        <source>Mental Max</source>
        <translation>Mental maximum</translation>
    </message>
    <message>
        <source>Physical Minimum</source>
        <translation>Physique minimum</translation>
    </message>
    <message>
        <source>Physical Average</source>
        <translation>Physique moyen</translation>
    </message>
    <message>
        <source>Physical Good</source>
        <translation>Physique bon</translation>
    </message>
    <message>
        <source>Physical Max</source>
        <translation>Physique maximum</translation>
    </message>
    <message>
        <source>Offense Minimum</source>
        <translation>Attaque minimum</translation>
    </message>
    <message>
        <source>Offense Average</source>
        <translation>Attaque moyenne</translation>
    </message>
    <message>
        <source>Offense Good</source>
        <translation>Attaque bonne</translation>
    </message>
    <message>
        <source>Offense Max</source>
        <translation>Attaque maximum</translation>
    </message>
    <message>
        <source>Defense Minimum</source>
        <translation>Défense minimum</translation>
    </message>
    <message>
        <source>Defense Average</source>
        <translation>Défense moyenne</translation>
    </message>
    <message>
        <source>Defense Good</source>
        <translation>Défense bonne</translation>
    </message>
    <message>
        <source>Defense Max</source>
        <translation>Défense maximum</translation>
    </message>
    <message>
        <source>Goalie Minimum</source>
        <translation>Gardien minimum</translation>
    </message>
    <message>
        <source>Goalie Average</source>
        <translation>Gardien moyen</translation>
    </message>
    <message>
        <source>Goalie Good</source>
        <translation>Gardien bon</translation>
    </message>
    <message>
        <source>Goalie Max</source>
        <translation>Gardien maximum</translation>
    </message>
    <message>
        <source>Goals/Game</source>
        <translation>Buts/match</translation>
    </message>
    <message>
        <source>Assists/Goal</source>
        <translation>Passes/but</translation>
    </message>
    <message>
        <source>Penalties/Game</source>
        <translation>Pénalités/match</translation>
    </message>
    <message>
        <source>EDIT LEAGUE STRUCTURE</source>
        <translation>MODIFIER LA STRUCTURE</translation>
    </message>
    <message>
        <source>LEAGUE ABILITIES</source>
        <translation>NIVEAUX DE LA LIGUE</translation>
    </message>
    <message>
        <source>GAME ENGINE SETTINGS</source>
        <translation>RÉGLAGES DU MOTEUR</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Sauvegardé</translation>
    </message>
    <message>
        <source>The game engine settings of the %1 are saved.</source>
        <translation>Les réglages du moteur de jeu de la %1 sont sauvegardés.</translation>
    </message>
    <message>
        <source>SAVE CHANGES</source>
        <translation>ENREGISTRER</translation>
    </message>
</context>
<context>
    <name>LeagueStatsScreen</name>
    <message>
        <source>SKATER LEADERS</source>
        <translation>PATINEURS</translation>
    </message>
    <message>
        <source>GOALIE LEADERS</source>
        <translation>GARDIENS</translation>
    </message>
    <message>
        <source>PLAYER STATS</source>
        <translation>JOUEURS</translation>
    </message>
    <message>
        <source>TEAM STATS</source>
        <translation>ÉQUIPES</translation>
    </message>
    <message>
        <source>TEAM ATTENDANCE</source>
        <translation>ASSISTANCES</translation>
    </message>
    <message>
        <source>GOALS</source>
        <translation>BUTS</translation>
    </message>
    <message>
        <source>ASSISTS</source>
        <translation>AIDES</translation>
    </message>
    <message>
        <source>POINTS</source>
        <translation>POINTS</translation>
    </message>
    <message>
        <source>SHOTS</source>
        <translation>TIRS</translation>
    </message>
    <message>
        <source>PLUS/MINUS</source>
        <translation>DIFFÉRENTIEL</translation>
    </message>
    <message>
        <source>FACEOFF PCT</source>
        <translation>% MISES EN JEU</translation>
    </message>
    <message>
        <source>HITS</source>
        <translation>MISES EN ÉCHEC</translation>
    </message>
    <message>
        <source>FIGHTS WON</source>
        <translation>COMBATS GAGNÉS</translation>
    </message>
    <message>
        <source>SHOTS BLOCKED</source>
        <translation>TIRS BLOQUÉS</translation>
    </message>
    <message>
        <source>PENALTY MINUTES</source>
        <translation>MINUTES DE PÉNALITÉ</translation>
    </message>
    <message>
        <source>POWERPLAY GOALS</source>
        <translation>BUTS EN AN</translation>
    </message>
    <message>
        <source>SHORTHANDED GOALS</source>
        <translation>BUTS EN DN</translation>
    </message>
    <message>
        <source>Regular Season</source>
        <translation>Saison régulière</translation>
    </message>
    <message>
        <source>Playoffs</source>
        <translation>Séries éliminatoires</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTRE</translation>
    </message>
    <message>
        <source>Team Stats 1</source>
        <translation>Statistiques d&apos;équipe 1</translation>
    </message>
    <message>
        <source>Team Stats 2</source>
        <translation>Statistiques d&apos;équipe 2</translation>
    </message>
    <message>
        <source>Skater Stats 1</source>
        <translation>Patineurs 1</translation>
    </message>
    <message>
        <source>Skater Stats 2</source>
        <translation>Patineurs 2</translation>
    </message>
    <message>
        <source>Skater Stats 3</source>
        <translation>Patineurs 3</translation>
    </message>
    <message>
        <source>Goalie Stats</source>
        <translation>Statistiques des gardiens</translation>
    </message>
    <message>
        <source>WINS</source>
        <translation>VICTOIRES</translation>
    </message>
    <message>
        <source>LOSSES</source>
        <translation>DÉFAITES</translation>
    </message>
    <message>
        <source>TIES / OT LOSSES</source>
        <translation>NULS / DÉF. PROL.</translation>
    </message>
    <message>
        <source>GOALS AGAINST</source>
        <translation>BUTS ACCORDÉS</translation>
    </message>
    <message>
        <source>GOALS AGAINST AVR.</source>
        <translation>MOYENNE</translation>
    </message>
    <message>
        <source>SAVES</source>
        <translation>ARRÊTS</translation>
    </message>
    <message>
        <source>SAVE PCT.</source>
        <translation>% D&apos;ARRÊTS</translation>
    </message>
    <message>
        <source>SHUTOUTS</source>
        <translation>BLANCHISSAGES</translation>
    </message>
    <message>
        <source>GAMES PLAYED</source>
        <translation>PARTIES JOUÉES</translation>
    </message>
    <message>
        <source>TIME ON ICE</source>
        <translation>TEMPS DE GLACE</translation>
    </message>
    <message>
        <source>P</source>
        <translation>Rg</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>FA</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>Goalie</source>
        <translation>Gardien</translation>
    </message>
    <message>
        <source>Left Defense</source>
        <translation>Défenseur gauche</translation>
    </message>
    <message>
        <source>Right Defense</source>
        <translation>Défenseur droit</translation>
    </message>
    <message>
        <source>Left Wing</source>
        <translation>Ailier gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right Wing</source>
        <translation>Ailier droit</translation>
    </message>
    <message>
        <source>Key Player</source>
        <translation>Joueur clé</translation>
    </message>
    <message>
        <source>Core Player</source>
        <translation>Joueur de base</translation>
    </message>
    <message>
        <source>Normal Player</source>
        <translation>Joueur régulier</translation>
    </message>
    <message>
        <source>Backup Player</source>
        <translation>Réserviste</translation>
    </message>
    <message>
        <source>Top Prospect</source>
        <translation>Espoir de premier plan</translation>
    </message>
    <message>
        <source>Decent Young Player</source>
        <translation>Jeune joueur prometteur</translation>
    </message>
    <message>
        <source>Not Needed</source>
        <translation>Pas nécessaire</translation>
    </message>
    <message>
        <source>Remove From Trade Block</source>
        <translation>Retirer du marché des échanges</translation>
    </message>
    <message>
        <source>Place On Trade Block</source>
        <translation>Mettre sur le marché des échanges</translation>
    </message>
    <message>
        <source>Offer New Contract</source>
        <translation>Proposer un nouveau contrat</translation>
    </message>
    <message>
        <source>Change Team Role</source>
        <translation>Changer le rôle</translation>
    </message>
    <message>
        <source>Change Position</source>
        <translation>Changer de position</translation>
    </message>
    <message>
        <source>Set Training</source>
        <translation>Régler l&apos;entraînement</translation>
    </message>
    <message>
        <source>Appoint Captain</source>
        <translation>Nommer capitaine</translation>
    </message>
    <message>
        <source>Appoint Assistant 1</source>
        <translation>Nommer 1er adjoint</translation>
    </message>
    <message>
        <source>Appoint Assistant 2</source>
        <translation>Nommer 2e adjoint</translation>
    </message>
    <message>
        <source>Assign Scout</source>
        <translation>Affecter un dépisteur</translation>
    </message>
    <message>
        <source>Assign %1</source>
        <translation>Affecter %1</translation>
    </message>
    <message>
        <source>Trade Offer</source>
        <translation>Offre d&apos;échange</translation>
    </message>
    <message>
        <source>Transfer Offer</source>
        <translation>Offre de transfert</translation>
    </message>
    <message>
        <source>Remove From Shortlist</source>
        <translation>Retirer de la liste de suivi</translation>
    </message>
    <message>
        <source>Add To Shortlist</source>
        <translation>Ajouter à la liste de suivi</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>This player has already been heavily scouted.</source>
        <translation>Ce joueur a déjà été beaucoup observé.</translation>
    </message>
    <message>
        <source>Too many Foreigners on the Active Roster.</source>
        <translation>Trop d&apos;étrangers dans l&apos;effectif actif.</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>ÉQUIPE</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>PJ</translation>
    </message>
    <message>
        <source>G</source>
        <translation>B</translation>
    </message>
    <message>
        <source>G/G</source>
        <translation>B/PJ</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A/G</source>
        <translation>A/PJ</translation>
    </message>
    <message>
        <source>S</source>
        <translation>T</translation>
    </message>
    <message>
        <source>S/G</source>
        <translation>T/PJ</translation>
    </message>
    <message>
        <source>SM</source>
        <translation>TR</translation>
    </message>
    <message>
        <source>SM/G</source>
        <translation>TR/PJ</translation>
    </message>
    <message>
        <source>SB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>SB/G</source>
        <translation>TB/PJ</translation>
    </message>
    <message>
        <source>H</source>
        <translation>ME</translation>
    </message>
    <message>
        <source>FO</source>
        <translation>MJ</translation>
    </message>
    <message>
        <source>FO/G</source>
        <translation>MJ/PJ</translation>
    </message>
    <message>
        <source>TkA</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>GvA</source>
        <translation>REV</translation>
    </message>
    <message>
        <source>InD</source>
        <translation>BLS</translation>
    </message>
    <message>
        <source>PEN</source>
        <translation>PÉN</translation>
    </message>
    <message>
        <source>PEN/G</source>
        <translation>PÉN/PJ</translation>
    </message>
    <message>
        <source>PPG</source>
        <translation>BAN</translation>
    </message>
    <message>
        <source>SHG</source>
        <translation>BDN</translation>
    </message>
    <message>
        <source>SH GA</source>
        <translation>BC DN</translation>
    </message>
    <message>
        <source>PP GA</source>
        <translation>BC AN</translation>
    </message>
    <message>
        <source>PP Ch</source>
        <translation>Occ. AN</translation>
    </message>
    <message>
        <source>SH Ch</source>
        <translation>Occ. DN</translation>
    </message>
    <message>
        <source>PP%</source>
        <translation>AN%</translation>
    </message>
    <message>
        <source>SH%</source>
        <translation>%DN</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Home Total</source>
        <translation>Domicile, total</translation>
    </message>
    <message>
        <source>Away Total</source>
        <translation>Extérieur, total</translation>
    </message>
    <message>
        <source>Home Avg</source>
        <translation>Domicile, moyenne</translation>
    </message>
    <message>
        <source>Away Avg</source>
        <translation>Extérieur, moyenne</translation>
    </message>
    <message>
        <source>Sellouts Home</source>
        <translation>Guichets fermés à domicile</translation>
    </message>
    <message>
        <source>Sellouts Away</source>
        <translation>Guichets fermés à l&apos;extérieur</translation>
    </message>
    <message>
        <source>Capacity Use %</source>
        <translation>Taux de remplissage %</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>LeagueZevScreen</name>
    <message>
        <source>HOCKEY NEWS NETWORK</source>
        <translation>HOCKEY NEWS NETWORK</translation>
    </message>
    <message>
        <source>AVAILABLE REPORTS</source>
        <translation>RAPPORTS DISPONIBLES</translation>
    </message>
    <message>
        <source>The Hockey News Network has filed no report on the %1 yet. Its season preview comes two days before the first game, its players&apos; poll at the turn of the year and its draft rankings before the draft.</source>
        <translation>Le Hockey News Network n&apos;a encore publié aucun reportage sur la %1. Son aperçu de la saison paraît deux jours avant le premier match, son sondage des joueurs au tournant de l&apos;année et son classement du repêchage avant le repêchage.</translation>
    </message>
</context>
<context>
    <name>LeaveGameDialog</name>
    <message>
        <source>Save the Game?</source>
        <translation>Sauvegarder la partie ?</translation>
    </message>
    <message>
        <source>Days were played in &quot;%1&quot; since it was last saved.</source>
        <translation>Des jours ont été joués dans « %1 » depuis la dernière sauvegarde.</translation>
    </message>
    <message>
        <source>Save it before you %1?</source>
        <translation>La sauvegarder avant de %1 ?</translation>
    </message>
    <message>
        <source>DON&apos;T SAVE</source>
        <translation>NE PAS SAUVEGARDER</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SAUVEGARDER</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
</context>
<context>
    <name>LineupScreen</name>
    <message>
        <source>Scratch Player</source>
        <translation>Retirer de la formation</translation>
    </message>
    <message>
        <source>Dress Player</source>
        <translation>Mettre en uniforme</translation>
    </message>
    <message>
        <source>ROSTER</source>
        <translation>EFFECTIF</translation>
    </message>
    <message>
        <source>LINEUP</source>
        <translation>TRIOS</translation>
    </message>
    <message>
        <source>TACTICS</source>
        <translation>TACTIQUE</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Offense Stats</source>
        <translation>Statistiques offensives</translation>
    </message>
    <message>
        <source>Defense Stats</source>
        <translation>Statistiques défensives</translation>
    </message>
    <message>
        <source>Goalie Stats</source>
        <translation>Statistiques des gardiens</translation>
    </message>
    <message>
        <source>Clear Lines</source>
        <translation>Vider les trios</translation>
    </message>
    <message>
        <source>Ask Assistant</source>
        <translation>Demander à l&apos;adjoint</translation>
    </message>
    <message>
        <source>AI Setup Organization</source>
        <translation>Organisation par l&apos;IA</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>Not possible to assign a skater.</source>
        <translation>Impossible d&apos;affecter un patineur.</translation>
    </message>
    <message>
        <source>Setup Organization</source>
        <translation>Configurer l&apos;organisation</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>ACTION</translation>
    </message>
    <message>
        <source>DRESSED LIST</source>
        <translation>EN UNIFORME</translation>
    </message>
    <message>
        <source>EVEN STRENGTH</source>
        <translation>FORCES ÉGALES</translation>
    </message>
    <message>
        <source>GOALIES</source>
        <translation>GARDIENS</translation>
    </message>
    <message>
        <source>POWER PLAY 5 ON 4</source>
        <translation>AVANTAGE 5 CONTRE 4</translation>
    </message>
    <message>
        <source>EXTRA ATTACKERS</source>
        <translation>ATTAQUANTS SUPPL.</translation>
    </message>
    <message>
        <source>POWER PLAY 5 ON 3</source>
        <translation>AVANTAGE 5 CONTRE 3</translation>
    </message>
    <message>
        <source>SHOOTOUT SPOTS</source>
        <translation>FUSILLADE</translation>
    </message>
    <message>
        <source>4 ON 4</source>
        <translation>4 CONTRE 4</translation>
    </message>
    <message>
        <source>PENALTY KILL 4 ON 5</source>
        <translation>DÉSAVANTAGE 4 CONTRE 5</translation>
    </message>
    <message>
        <source>PENALTY KILL 3 ON 5</source>
        <translation>DÉSAVANTAGE 3 CONTRE 5</translation>
    </message>
    <message>
        <source>No Assistant Coach available!</source>
        <translation>Aucun entraîneur adjoint disponible !</translation>
    </message>
    <message>
        <source>Not enough players to create lineup!</source>
        <translation>Pas assez de joueurs pour former l&apos;alignement !</translation>
    </message>
    <message>
        <source>Not enough players dressed!</source>
        <translation>Pas assez de joueurs en uniforme !</translation>
    </message>
</context>
<context>
    <name>LoadGameDialog</name>
    <message>
        <source>DELETE</source>
        <translation>SUPPRIMER</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>League</source>
        <translation>Ligue</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Delete Game</source>
        <translation>Supprimer la partie</translation>
    </message>
    <message>
        <source>There is no saved game to delete.</source>
        <translation>Il n&apos;y a aucune partie sauvegardée à supprimer.</translation>
    </message>
    <message>
        <source>Choose the saved game to delete first.</source>
        <translation>Choisissez d&apos;abord la partie à supprimer.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>This saved game cannot be deleted.</source>
        <translation>Cette partie sauvegardée ne peut pas être supprimée.</translation>
    </message>
    <message>
        <source>(damaged) %1</source>
        <translation>(endommagé) %1</translation>
    </message>
</context>
<context>
    <name>LoadQuickstartDialog</name>
    <message>
        <source>Select a Quickstart Game</source>
        <translation>Choisir un démarrage rapide</translation>
    </message>
    <message>
        <source>Enter Name for the Game</source>
        <translation>Nom de la partie</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Description of the selected Quickstart Game</source>
        <translation>Description du démarrage rapide choisi</translation>
    </message>
</context>
<context>
    <name>ManagerMenuDialog</name>
    <message>
        <source>MANAGER MENU</source>
        <translation>MENU DU DIRECTEUR</translation>
    </message>
    <message>
        <source>BASICS</source>
        <translation>ESSENTIEL</translation>
    </message>
    <message>
        <source>Manager Home Screen</source>
        <translation>Accueil du directeur</translation>
    </message>
    <message>
        <source>Manager Options</source>
        <translation>Options du directeur</translation>
    </message>
    <message>
        <source>News / Mail</source>
        <translation>Nouvelles / Courrier</translation>
    </message>
    <message>
        <source>YOUR JOB</source>
        <translation>VOTRE POSTE</translation>
    </message>
    <message>
        <source>Owner Confidence</source>
        <translation>Confiance du propriétaire</translation>
    </message>
    <message>
        <source>%1 Home Screen</source>
        <translation>Accueil %1</translation>
    </message>
    <message>
        <source>Available Jobs</source>
        <translation>Postes disponibles</translation>
    </message>
    <message>
        <source>Resign from Team</source>
        <translation>Démissionner</translation>
    </message>
    <message>
        <source>INFO &amp; TOOLS</source>
        <translation>INFOS &amp; OUTILS</translation>
    </message>
    <message>
        <source>Hall Of Fame</source>
        <translation>Temple de la renommée</translation>
    </message>
    <message>
        <source>Explore Game World</source>
        <translation>Explorer le monde</translation>
    </message>
</context>
<context>
    <name>ManagerNewsScreen</name>
    <message>
        <source>The offer can be answered from tomorrow</source>
        <translation>Vous pourrez répondre à cette offre dès demain</translation>
    </message>
    <message>
        <source>This message leaves you nothing to answer</source>
        <translation>Ce message n&apos;attend plus de réponse de votre part</translation>
    </message>
    <message>
        <source>MICROBLOG</source>
        <translation>MICROBLOG</translation>
    </message>
    <message>
        <source>Tell your followers about your club: link your microblog account once in the browser, then post a status.</source>
        <translation>Parlez de votre club à vos abonnés : liez une fois votre compte de microblog dans le navigateur, puis publiez un statut.</translation>
    </message>
    <message>
        <source>Post on Microblog</source>
        <translation>Publier sur le microblog</translation>
    </message>
    <message>
        <source>NEWS SUBSCRIPTION SETTINGS</source>
        <translation>ABONNEMENTS AUX NOUVELLES</translation>
    </message>
    <message>
        <source>Subscribe to:</source>
        <translation>S&apos;abonner à :</translation>
    </message>
    <message>
        <source>Subscriptions include:</source>
        <translation>Les abonnements comprennent :</translation>
    </message>
    <message>
        <source>Match Offer</source>
        <translation>Égaler l&apos;offre</translation>
    </message>
    <message>
        <source>Don&apos;t Match Offer</source>
        <translation>Ne pas égaler l&apos;offre</translation>
    </message>
    <message>
        <source>Negotiate Offer</source>
        <translation>Négocier l&apos;offre</translation>
    </message>
    <message>
        <source>Reject Offer</source>
        <translation>Refuser l&apos;offre</translation>
    </message>
    <message>
        <source>New Assignment</source>
        <translation>Nouvelle mission</translation>
    </message>
    <message>
        <source>Pay Compensation</source>
        <translation>Payer l&apos;indemnité</translation>
    </message>
    <message>
        <source>Withdraw Offer</source>
        <translation>Retirer l&apos;offre</translation>
    </message>
    <message>
        <source>Complete Trade</source>
        <translation>Conclure</translation>
    </message>
    <message>
        <source>Finalize Offer</source>
        <translation>Finaliser l&apos;offre</translation>
    </message>
    <message>
        <source>Reject Trade</source>
        <translation>Refuser l&apos;échange</translation>
    </message>
    <message>
        <source>Discuss Trade</source>
        <translation>Discuter de l&apos;échange</translation>
    </message>
    <message>
        <source>Discuss Trade Again</source>
        <translation>Rediscuter de l&apos;échange</translation>
    </message>
    <message>
        <source>General league news</source>
        <translation>Nouvelles générales</translation>
    </message>
    <message>
        <source>Trade &amp; transactions</source>
        <translation>Échanges et transactions</translation>
    </message>
    <message>
        <source>Contract news</source>
        <translation>Nouvelles des contrats</translation>
    </message>
    <message>
        <source>ZEV news stories</source>
        <translation>Reportages du News Network</translation>
    </message>
    <message>
        <source>Game performances</source>
        <translation>Performances en match</translation>
    </message>
    <message>
        <source>Special accomplishments</source>
        <translation>Exploits</translation>
    </message>
    <message>
        <source>Major awards</source>
        <translation>Grands trophées</translation>
    </message>
    <message>
        <source>Minor awards</source>
        <translation>Distinctions mineures</translation>
    </message>
    <message>
        <source>Injury news</source>
        <translation>Nouvelles des blessures</translation>
    </message>
    <message>
        <source>News involving shortlisted players</source>
        <translation>Nouvelles des joueurs suivis</translation>
    </message>
    <message>
        <source>No news, only personal messages</source>
        <translation>Aucune nouvelle, messages personnels seulement</translation>
    </message>
    <message>
        <source>News from your team only</source>
        <translation>Nouvelles de votre équipe seulement</translation>
    </message>
    <message>
        <source>News from your entire organization</source>
        <translation>Nouvelles de toute votre organisation</translation>
    </message>
    <message>
        <source>News from your league</source>
        <translation>Nouvelles de votre ligue</translation>
    </message>
    <message>
        <source>News from your league &amp; organization</source>
        <translation>Nouvelles de votre ligue et organisation</translation>
    </message>
    <message>
        <source>News from the entire world</source>
        <translation>Nouvelles du monde entier</translation>
    </message>
</context>
<context>
    <name>ManagerOptionsScreen</name>
    <message>
        <source>Setting Lineups</source>
        <translation>Formations</translation>
    </message>
    <message>
        <source>Setting Tactics</source>
        <translation>Tactiques</translation>
    </message>
    <message>
        <source>Roster Moves (Demotions, Promotions etc)</source>
        <translation>Mouvements d&apos;effectif (rétrogradations, rappels, etc.)</translation>
    </message>
    <message>
        <source>Transactions (Signing, Releasing Players etc)</source>
        <translation>Transactions (signatures, libérations, etc.)</translation>
    </message>
    <message>
        <source>Initiate and react to trades</source>
        <translation>Proposer des échanges et y répondre</translation>
    </message>
    <message>
        <source>Draft Players</source>
        <translation>Repêcher des joueurs</translation>
    </message>
    <message>
        <source>Scouting</source>
        <translation>Dépistage</translation>
    </message>
    <message>
        <source>Setting Training</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>When a player is injured:</source>
        <translation>Quand un joueur se blesse :</translation>
    </message>
    <message>
        <source>When a player suffers a DTD injury:</source>
        <translation>Lors d&apos;une blessure au jour le jour :</translation>
    </message>
    <message>
        <source>When a player is eligible to come off the DL</source>
        <translation>Quand un joueur peut quitter la liste des blessés</translation>
    </message>
    <message>
        <source>When you receive a personal message</source>
        <translation>Quand vous recevez un message personnel</translation>
    </message>
    <message>
        <source>When you receive a trade proposal</source>
        <translation>Quand vous recevez une proposition d&apos;échange</translation>
    </message>
    <message>
        <source>SET TEAM CONTROL TO HUMAN</source>
        <translation>DIRIGER L&apos;ÉQUIPE SOI-MÊME</translation>
    </message>
    <message>
        <source>SET TEAM CONTROL TO ASSISTANT</source>
        <translation>CONFIER L&apos;ÉQUIPE À L&apos;ADJOINT</translation>
    </message>
    <message>
        <source>PROFILE</source>
        <translation>PROFIL</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom de famille</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Surnom</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationalité</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Use password for login</source>
        <translation>Connexion par mot de passe</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Current Team</source>
        <translation>Équipe actuelle</translation>
    </message>
    <message>
        <source>Play Mode</source>
        <translation>Mode de jeu</translation>
    </message>
    <message>
        <source>Commissioner Mode</source>
        <translation>Mode commissaire</translation>
    </message>
    <message>
        <source>NEWS SUBSCRIPTION SETTINGS</source>
        <translation>ABONNEMENTS AUX NOUVELLES</translation>
    </message>
    <message>
        <source>Subscribe to:</source>
        <translation>S&apos;abonner à :</translation>
    </message>
    <message>
        <source>Subscriptions include:</source>
        <translation>Les abonnements comprennent :</translation>
    </message>
    <message>
        <source>EXIT AUTO-PLAY...</source>
        <translation>QUITTER LE JEU AUTOMATIQUE…</translation>
    </message>
    <message>
        <source>TEAM CONTROL SETTINGS</source>
        <translation>DIRECTION DE L&apos;ÉQUIPE</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Adjoint</translation>
    </message>
    <message>
        <source>Unemployed</source>
        <translation>Sans emploi</translation>
    </message>
    <message>
        <source>The passwords differ: the old one stays</source>
        <translation>Les mots de passe diffèrent : l&apos;ancien est conservé</translation>
    </message>
    <message>
        <source>Type a password twice to log in with it</source>
        <translation>Saisissez le mot de passe deux fois pour vous connecter avec</translation>
    </message>
    <message>
        <source>AT THE NEW SEASON</source>
        <translation>À LA NOUVELLE SAISON</translation>
    </message>
    <message>
        <source>Keep my players on the Trade List</source>
        <translation>Garder mes joueurs sur la liste d&apos;échange</translation>
    </message>
    <message>
        <source>Keep my Protected List as I set it</source>
        <translation>Garder ma liste de protection telle quelle</translation>
    </message>
    <message>
        <source>No Injury Limit</source>
        <translation>Aucune limite de blessure</translation>
    </message>
    <message>
        <source>Out for at least 3 days</source>
        <translation>Absent au moins 3 jours</translation>
    </message>
    <message>
        <source>Out for at least 5 days</source>
        <translation>Absent au moins 5 jours</translation>
    </message>
    <message>
        <source>Out for at least 1 week</source>
        <translation>Absent au moins 1 semaine</translation>
    </message>
    <message>
        <source>Out for at least 2 weeks</source>
        <translation>Absent au moins 2 semaines</translation>
    </message>
    <message>
        <source>Out for at least 3 weeks</source>
        <translation>Absent au moins 3 semaines</translation>
    </message>
    <message>
        <source>Out for at least 1 month</source>
        <translation>Absent au moins 1 mois</translation>
    </message>
    <message>
        <source>Out 2 months or more</source>
        <translation>Absent 2 mois ou plus</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Aucune limite</translation>
    </message>
    <message>
        <source>Min. 5% performance drop</source>
        <translation>Baisse de rendement min. 5 %</translation>
    </message>
    <message>
        <source>Min. 10% performance drop</source>
        <translation>Baisse de rendement min. 10 %</translation>
    </message>
    <message>
        <source>Min. 15% performance drop</source>
        <translation>Baisse de rendement min. 15 %</translation>
    </message>
    <message>
        <source>Min. 20% performance drop</source>
        <translation>Baisse de rendement min. 20 %</translation>
    </message>
    <message>
        <source>Min. 25% performance drop</source>
        <translation>Baisse de rendement min. 25 %</translation>
    </message>
    <message>
        <source>30% or more performance drop</source>
        <translation>Baisse de rendement de 30 % ou plus</translation>
    </message>
</context>
<context>
    <name>ManagerScreenFrame</name>
    <message>
        <source>MANAGER HOME</source>
        <translation>DIRECTEUR</translation>
    </message>
    <message>
        <source>MANAGER OPTIONS</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>MANAGER NEWS</source>
        <translation>COURRIER</translation>
    </message>
    <message>
        <source>AVAILABLE JOBS</source>
        <translation>POSTES DISPONIBLES</translation>
    </message>
</context>
<context>
    <name>MarketListScreen</name>
    <message>
        <source>Offer Contract</source>
        <translation>Proposer un contrat</translation>
    </message>
    <message>
        <source>Trade Offer</source>
        <translation>Offre d&apos;échange</translation>
    </message>
    <message>
        <source>Transfer Offer</source>
        <translation>Offre de transfert</translation>
    </message>
    <message>
        <source>Add To Shortlist</source>
        <translation>Ajouter à la liste de suivi</translation>
    </message>
    <message>
        <source>Remove From Shortlist</source>
        <translation>Retirer de la liste de suivi</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>Too many Foreigners on the Active Roster.</source>
        <translation>Trop d&apos;étrangers dans l&apos;effectif actif.</translation>
    </message>
    <message>
        <source>FREE AGENTS CENTER</source>
        <translation>AGENTS LIBRES</translation>
    </message>
</context>
<context>
    <name>MessageDialogLong</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MilestoneWatchScreen</name>
    <message>
        <source>MILESTONE GAMES PLAYED</source>
        <translation>CAP PARTIES JOUÉES</translation>
    </message>
    <message>
        <source>MILESTONE GOALS</source>
        <translation>CAP BUTS</translation>
    </message>
    <message>
        <source>MILESTONE ASSISTS</source>
        <translation>CAP PASSES</translation>
    </message>
    <message>
        <source>MILESTONE POINTS</source>
        <translation>CAP POINTS</translation>
    </message>
    <message>
        <source>MILESTONE WINS</source>
        <translation>CAP VICTOIRES</translation>
    </message>
    <message>
        <source>MILESTONE SHUTOUTS</source>
        <translation>CAP BLANCHISSAGES</translation>
    </message>
    <message>
        <source>MILESTONE SAVES</source>
        <translation>CAP ARRÊTS</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>JOUEUR</translation>
    </message>
    <message>
        <source>AGE</source>
        <translation>ÂGE</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>ÉQUIPE</translation>
    </message>
    <message>
        <source>MILESTONE</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>ACTUEL</translation>
    </message>
    <message>
        <source>NEEDS</source>
        <translation>MANQUE</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>No goalie of the %1 is close to a milestone yet. A goalie shows here once his wins, shutouts or games come within reach of the next milestone.</source>
        <translation>Aucun gardien de la %1 n&apos;approche encore d&apos;un palier. Un gardien apparaît ici dès que ses victoires, blanchissages ou matchs approchent du palier suivant.</translation>
    </message>
    <message>
        <source>No skater of the %1 is close to a milestone yet. A skater shows here once his goals, assists, points or games come within reach of the next milestone.</source>
        <translation>Aucun joueur de la %1 n&apos;approche encore d&apos;un palier. Un joueur apparaît ici dès que ses buts, passes, points ou matchs approchent du palier suivant.</translation>
    </message>
    <message>
        <source>league</source>
        <translation>ligue</translation>
    </message>
</context>
<context>
    <name>NewGameFolder</name>
    <message>
        <source>Could not create graphics folder!</source>
        <translation>Impossible de créer le dossier des images !</translation>
    </message>
    <message>
        <source>Could not create logo_teams folder!</source>
        <translation>Impossible de créer le dossier logo_teams !</translation>
    </message>
    <message>
        <source>Could not create logo_leagues folder!</source>
        <translation>Impossible de créer le dossier logo_leagues !</translation>
    </message>
    <message>
        <source>Could not create player_pics folder!</source>
        <translation>Impossible de créer le dossier player_pics !</translation>
    </message>
    <message>
        <source>Could not create personnel_pics folder!</source>
        <translation>Impossible de créer le dossier personnel_pics !</translation>
    </message>
    <message>
        <source>This game name already exists!</source>
        <translation>Ce nom de partie existe déjà !</translation>
    </message>
    <message>
        <source>Could not create game folder!</source>
        <translation>Impossible de créer le dossier de la partie !</translation>
    </message>
    <message>
        <source>Copy Files ...</source>
        <translation>Copie des fichiers…</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>From a long-term perspective, %1 is very unhappy about your work as General Manager of the %2. You better start winning or you have to find a new job.</source>
        <translation>À long terme, %1 est très mécontent de votre travail de directeur général des %2. Vous avez intérêt à commencer à gagner, sinon il faudra vous trouver un autre emploi.</translation>
    </message>
    <message>
        <source>From a long-term perspective, %1 is unhappy about your work as General Manager of the %2. You have to get the team back on track very soon.</source>
        <translation>À long terme, %1 est mécontent de votre travail de directeur général des %2. Vous devez remettre l&apos;équipe sur les rails très bientôt.</translation>
    </message>
    <message>
        <source>From a long-term perspective, %1 is concerned about your work as General Manager of the %2. You have to make the necessary changes to get back on track.</source>
        <translation>À long terme, %1 s&apos;inquiète de votre travail de directeur général des %2. Vous devez apporter les changements nécessaires pour redresser la barre.</translation>
    </message>
    <message>
        <source>From a long-term perspective, %1 is satisfied with your work as General Manager of the %2 and he looks forward to a promising future.</source>
        <translation>À long terme, %1 est satisfait de votre travail de directeur général des %2 et envisage un avenir prometteur.</translation>
    </message>
    <message>
        <source>From a long-term perspective, %1 is happy with your work as General Manager of the %2 and he looks forward to a successful future.</source>
        <translation>À long terme, %1 est heureux de votre travail de directeur général des %2 et envisage un avenir couronné de succès.</translation>
    </message>
    <message>
        <source>From a long-term perspective, %1 is very happy with your work as General Manager of the %2 and he looks forward to a successful future.</source>
        <translation>À long terme, %1 est très heureux de votre travail de directeur général des %2 et envisage un avenir couronné de succès.</translation>
    </message>
    <message>
        <source>Despite the good current performance of the team, in general %1 is very unhappy about your work as General Manager of the %2. You have to sustain the good work of this season.</source>
        <translation>Malgré la bonne forme actuelle de l&apos;équipe, %1 est dans l&apos;ensemble très mécontent de votre travail de directeur général des %2. Vous devez poursuivre le bon travail de cette saison.</translation>
    </message>
    <message>
        <source>Despite the good current performance of the team, in general %1 is unhappy about your work as General Manager of the %2. You have to continue the good work of this season.</source>
        <translation>Malgré la bonne forme actuelle de l&apos;équipe, %1 est dans l&apos;ensemble mécontent de votre travail de directeur général des %2. Vous devez poursuivre le bon travail de cette saison.</translation>
    </message>
    <message>
        <source>Despite the good current performance of the team, in general %1 is concerned about your work as General Manager of the %2. You have to sustain the good work of this season.</source>
        <translation>Malgré la bonne forme actuelle de l&apos;équipe, %1 s&apos;inquiète dans l&apos;ensemble de votre travail de directeur général des %2. Vous devez poursuivre le bon travail de cette saison.</translation>
    </message>
    <message>
        <source>Despite the bad performance in this season, in general, %1 is satisfied with your work as General Manager of the %2 and he thinks that you are able to bring the team back on track.</source>
        <translation>Malgré une saison décevante, %1 est dans l&apos;ensemble satisfait de votre travail de directeur général des %2 et vous croit capable de remettre l&apos;équipe sur les rails.</translation>
    </message>
    <message>
        <source>Despite the bad performance in this season, in general, %1 is happy with your work as General Manager of the %2 and he is sure that you are able to bring the team back on track.</source>
        <translation>Malgré une saison décevante, %1 est dans l&apos;ensemble heureux de votre travail de directeur général des %2 et est sûr que vous remettrez l&apos;équipe sur les rails.</translation>
    </message>
    <message>
        <source>Despite the bad performance in this season, in general, %1 is very happy with your work as General Manager of the %2 and he is sure that you will lead the team to a successful future.</source>
        <translation>Malgré une saison décevante, %1 est dans l&apos;ensemble très heureux de votre travail de directeur général des %2 et est sûr que vous mènerez l&apos;équipe vers un avenir couronné de succès.</translation>
    </message>
    <message>
        <source>%1 thinks that this season is successful so far and the team plays very well.</source>
        <translation>%1 estime que la saison est réussie jusqu&apos;ici et que l&apos;équipe joue très bien.</translation>
    </message>
    <message>
        <source>%1 thinks that this season is a great success so far and the team is in outstanding shape.</source>
        <translation>%1 estime que la saison est un grand succès jusqu&apos;ici et que l&apos;équipe est en pleine forme.</translation>
    </message>
    <message>
        <source>%1 thinks that this season has proceeded very promisingly so far, the team plays much better than expected.</source>
        <translation>%1 estime que la saison se déroule de façon très prometteuse ; l&apos;équipe joue bien mieux que prévu.</translation>
    </message>
    <message>
        <source>%1 thinks that this season has proceeded promisingly so far and you should continue with your good work.</source>
        <translation>%1 estime que la saison se déroule de façon prometteuse et que vous devez poursuivre votre bon travail.</translation>
    </message>
    <message>
        <source>%1 thinks that this season has proceeded quite promising so far, the team appears to be in decent shape.</source>
        <translation>%1 estime que la saison se déroule de façon assez prometteuse ; l&apos;équipe semble en bonne condition.</translation>
    </message>
    <message>
        <source>%1 thinks that this season has proceeded promisingly so far, the team appears to be in good shape.</source>
        <translation>%1 estime que la saison se déroule de façon prometteuse ; l&apos;équipe semble en forme.</translation>
    </message>
    <message>
        <source>%1 thinks that this season has progressed decently so far</source>
        <translation>%1 estime que la saison se déroule correctement jusqu&apos;ici</translation>
    </message>
    <message>
        <source>%1 thinks that this season has been disappointing so far. The performance of the team needs to improve significanty.</source>
        <translation>%1 trouve la saison décevante jusqu&apos;ici. Le rendement de l&apos;équipe doit s&apos;améliorer nettement.</translation>
    </message>
    <message>
        <source>%1 thinks that this season is very disappointing so far, you really need to improve the team in order to achieve our goal.</source>
        <translation>%1 trouve la saison très décevante jusqu&apos;ici ; vous devez absolument améliorer l&apos;équipe pour atteindre notre objectif.</translation>
    </message>
    <message>
        <source>%1 thinks that this season is disappointing so far, you really need to improve the team.</source>
        <translation>%1 trouve la saison décevante jusqu&apos;ici ; vous devez absolument améliorer l&apos;équipe.</translation>
    </message>
    <message>
        <source>%1 thinks that this season is a complete failure so far, you really need to improve the team significanty.</source>
        <translation>%1 considère la saison comme un échec complet jusqu&apos;ici ; vous devez améliorer l&apos;équipe de façon marquée.</translation>
    </message>
    <message>
        <source>In the last few weeks, the team plays very well and it would be great to maintain this excellent performance.</source>
        <translation>Ces dernières semaines, l&apos;équipe joue très bien et il serait formidable de maintenir ce rendement exceptionnel.</translation>
    </message>
    <message>
        <source> Your record in the last month is %1.</source>
        <translation> Votre fiche du dernier mois est de %1.</translation>
    </message>
    <message>
        <source>In the last few weeks, the team plays good but you need to ensure that the team remains successful.</source>
        <translation>Ces dernières semaines, l&apos;équipe joue bien, mais vous devez veiller à ce qu&apos;elle reste performante.</translation>
    </message>
    <message>
        <source> In the last month your record dropped to %1.</source>
        <translation> Le mois dernier, votre fiche a chuté à %1.</translation>
    </message>
    <message>
        <source>In the last few weeks, the team plays promisingly and the team needs to build on this performance.</source>
        <translation>Ces dernières semaines, l&apos;équipe joue de façon prometteuse et doit bâtir sur ce rendement.</translation>
    </message>
    <message>
        <source> Your record in the last month has improved to %1.</source>
        <translation> Le mois dernier, votre fiche s&apos;est améliorée à %1.</translation>
    </message>
    <message>
        <source>However, the team plays worse in the last few weeks, the performance has to improve.</source>
        <translation>Toutefois, l&apos;équipe joue moins bien ces dernières semaines ; son rendement doit s&apos;améliorer.</translation>
    </message>
    <message>
        <source> Your record in the last month has dropped to %1.</source>
        <translation> Le mois dernier, votre fiche a chuté à %1.</translation>
    </message>
    <message>
        <source>In the last few weeks the team plays decently and is on the right track.</source>
        <translation>Ces dernières semaines, l&apos;équipe joue correctement et est sur la bonne voie.</translation>
    </message>
    <message>
        <source>In the last few weeks the team plays decently, but the team needs to improve even further.</source>
        <translation>Ces dernières semaines, l&apos;équipe joue correctement, mais elle doit encore progresser.</translation>
    </message>
    <message>
        <source> The record in the last month is %1.</source>
        <translation> La fiche du dernier mois est de %1.</translation>
    </message>
    <message>
        <source>In the last few weeks, the team has been slightly better, but the performance needs to improve significanty.</source>
        <translation>Ces dernières semaines, l&apos;équipe a été un peu meilleure, mais son rendement doit s&apos;améliorer nettement.</translation>
    </message>
    <message>
        <source>However, the team has not been very successful in the last few weeks, the performance of the team needs to improve again.</source>
        <translation>Toutefois, l&apos;équipe n&apos;a pas connu beaucoup de succès ces dernières semaines ; son rendement doit de nouveau s&apos;améliorer.</translation>
    </message>
    <message>
        <source> Your record in the last month is only %1.</source>
        <translation> Votre fiche du dernier mois n&apos;est que de %1.</translation>
    </message>
    <message>
        <source>However, the team has not been successful in the last few weeks, the performance needs to improve significanty.</source>
        <translation>Toutefois, l&apos;équipe n&apos;a pas connu de succès ces dernières semaines ; son rendement doit s&apos;améliorer nettement.</translation>
    </message>
    <message>
        <source>The team shows a very bad performance in the last few weeks, you must change this urgently.</source>
        <translation>L&apos;équipe affiche un très mauvais rendement ces dernières semaines ; vous devez y remédier d&apos;urgence.</translation>
    </message>
    <message>
        <source>However, the team shows a very bad performance in the last few weeks, you must change this urgently.</source>
        <translation>Toutefois, l&apos;équipe affiche un très mauvais rendement ces dernières semaines ; vous devez y remédier d&apos;urgence.</translation>
    </message>
    <message>
        <source>  but you did not reach this objective. This was a rather decent season, the performance of the team was not bad but it has far too rarely reached his potential.</source>
        <translation>, mais vous n&apos;avez pas atteint cet objectif. Ce fut une saison plutôt correcte, l&apos;équipe n&apos;a pas mal joué, mais elle a trop rarement atteint son potentiel.</translation>
    </message>
    <message>
        <source>. You have not only achieved this objective but also made significant progress and developt a great team. This was a brilliant season.</source>
        <translation>. Vous avez non seulement atteint cet objectif, mais aussi fait de grands progrès et bâti une excellente équipe. Ce fut une saison brillante.</translation>
    </message>
    <message>
        <source>  but you did not reach this objective. This was a rather disappointing season, the team has not reached his potential.</source>
        <translation>, mais vous n&apos;avez pas atteint cet objectif. Ce fut une saison plutôt décevante, l&apos;équipe n&apos;a pas atteint son potentiel.</translation>
    </message>
    <message>
        <source> and the team has shown a really decent performance. This was a promising season, the team has made significant progres.</source>
        <translation> et l&apos;équipe a offert une performance vraiment correcte. Ce fut une saison prometteuse, l&apos;équipe a fait des progrès marqués.</translation>
    </message>
    <message>
        <source> and the team has shown a really good performance. This was a promising season, the team has made significant progres.</source>
        <translation> et l&apos;équipe a offert une très bonne performance. Ce fut une saison prometteuse, l&apos;équipe a fait des progrès marqués.</translation>
    </message>
    <message>
        <source>. You have achieved this objective, the team has made significant progress in the last season. This was a very promising season.</source>
        <translation>. Vous avez atteint cet objectif, l&apos;équipe a fait des progrès marqués la saison dernière. Ce fut une saison très prometteuse.</translation>
    </message>
    <message>
        <source> but you did not reach this objective, the performance of the team was inadequate and this was a disappointing season.</source>
        <translation>, mais vous n&apos;avez pas atteint cet objectif, le rendement de l&apos;équipe a été insuffisant et la saison a été décevante.</translation>
    </message>
    <message>
        <source> and the team has shown a decent performance. This was a quite promising season but you still have to improve the team.</source>
        <translation> et l&apos;équipe a offert une performance correcte. Ce fut une saison assez prometteuse, mais vous devez encore améliorer l&apos;équipe.</translation>
    </message>
    <message>
        <source> and the team has shown a good performance. This was a promising season but you have to further improve the team.</source>
        <translation> et l&apos;équipe a offert une bonne performance. Ce fut une saison prometteuse, mais vous devez continuer d&apos;améliorer l&apos;équipe.</translation>
    </message>
    <message>
        <source> and your are on a good path with rebuilding the team. This was a promising season.</source>
        <translation> et la reconstruction de l&apos;équipe est sur la bonne voie. Ce fut une saison prometteuse.</translation>
    </message>
    <message>
        <source> but you did not reach this objective, the performance of the team was alarming and the season was very disappointing. You really need to improve the team this season.</source>
        <translation>, mais vous n&apos;avez pas atteint cet objectif, le rendement de l&apos;équipe a été alarmant et la saison très décevante. Vous devez absolument améliorer l&apos;équipe cette saison.</translation>
    </message>
    <message>
        <source> and your are on a decent path with rebuilding the team but you still have to improve the team.</source>
        <translation> et la reconstruction de l&apos;équipe avance correctement, mais vous devez encore améliorer l&apos;équipe.</translation>
    </message>
    <message>
        <source> but you did not reach this objective, the performance of the team was very alarming and the season was a total disaster.</source>
        <translation>, mais vous n&apos;avez pas atteint cet objectif, le rendement de l&apos;équipe a été très alarmant et la saison un désastre total.</translation>
    </message>
    <message>
        <source> but there was no progress in the last season. You really need to improve the team this season.</source>
        <translation>, mais l&apos;équipe n&apos;a fait aucun progrès la saison dernière. Vous devez absolument améliorer l&apos;équipe cette saison.</translation>
    </message>
    <message>
        <source>General News</source>
        <translation>Nouvelles générales</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transactions</translation>
    </message>
    <message>
        <source>Contracts</source>
        <translation>Contrats</translation>
    </message>
    <message>
        <source>ZEV News</source>
        <translation>News Network</translation>
    </message>
    <message>
        <source>Game Performance</source>
        <translation>Performance en match</translation>
    </message>
    <message>
        <source>Accomplishment</source>
        <translation>Exploit</translation>
    </message>
    <message>
        <source>Awards</source>
        <translation>Trophées</translation>
    </message>
    <message>
        <source>Minor Awards</source>
        <translation>Distinctions mineures</translation>
    </message>
    <message>
        <source>Injury News</source>
        <translation>Nouvelles des blessures</translation>
    </message>
    <message>
        <source>You have just been informed that %1 %2 has used his termination clause and signed a contract with %3.</source>
        <translation>Vous venez d&apos;apprendre que %1 %2 a fait jouer sa clause de résiliation et signé un contrat avec %3.</translation>
    </message>
    <message>
        <source>You have just been informed that %1 %2 has signed a pro-contract with %3.</source>
        <translation>Vous venez d&apos;apprendre que %1 %2 a signé un contrat professionnel avec %3.</translation>
    </message>
    <message>
        <source>Best Skater: %1, %2</source>
        <translation>Meilleur patineur : %1, %2</translation>
    </message>
    <message>
        <source>Hardest Shot: %1, %2</source>
        <translation>Tir le plus puissant : %1, %2</translation>
    </message>
    <message>
        <source>Smartest: %1, %2</source>
        <translation>Le plus intelligent : %1, %2</translation>
    </message>
    <message>
        <source>Toughest: %1, %2</source>
        <translation>Le plus coriace : %1, %2</translation>
    </message>
    <message>
        <source>Fastest: %1, %2</source>
        <translation>Le plus rapide : %1, %2</translation>
    </message>
    <message>
        <source>Best role model: %1, %2</source>
        <translation>Meilleur modèle : %1, %2</translation>
    </message>
    <message>
        <source>Cleanest: %1, %2</source>
        <translation>Le plus discipliné : %1, %2</translation>
    </message>
    <message>
        <source>Toughest goalie to beat: %1, %2</source>
        <translation>Gardien le plus difficile à déjouer : %1, %2</translation>
    </message>
    <message>
        <source>Coach you&apos;d most like to play for: %1, %2</source>
        <translation>Entraîneur sous lequel on aimerait le plus jouer : %1, %2</translation>
    </message>
    <message>
        <source>%1 sent to %2</source>
        <translation>%1 envoyé chez %2</translation>
    </message>
    <message>
        <source>You have just been informed by the %1 General Manager %2 that %3 %4 is sent down and added to your roster.</source>
        <translation>Le directeur général des %1, %2, vient de vous informer que %3 %4 est rétrogradé et ajouté à votre effectif.</translation>
    </message>
    <message>
        <source>You have just been informed that %1 %2 is sent down.</source>
        <translation>Vous venez d&apos;apprendre que %1 %2 est rétrogradé.</translation>
    </message>
    <message>
        <source>%1 called up to %2</source>
        <translation>%1 rappelé par %2</translation>
    </message>
    <message>
        <source>You have just been informed by the %1 General Manager %2 that %3 %4 is called up.</source>
        <translation>Le directeur général des %1, %2, vient de vous informer que %3 %4 est rappelé.</translation>
    </message>
    <message>
        <source>You have just been informed that %1 %2 is called up.</source>
        <translation>Vous venez d&apos;apprendre que %1 %2 est rappelé.</translation>
    </message>
    <message>
        <source>Position: All</source>
        <translation>Position : toutes</translation>
    </message>
    <message>
        <source>Position: Goalies</source>
        <translation>Position : gardiens</translation>
    </message>
    <message>
        <source>Position: Skaters</source>
        <translation>Position : patineurs</translation>
    </message>
    <message>
        <source>Position: Defender</source>
        <translation>Position : défenseurs</translation>
    </message>
    <message>
        <source>Position: Forwards</source>
        <translation>Position : attaquants</translation>
    </message>
    <message>
        <source>Position: Left Defender</source>
        <translation>Position : défenseurs gauches</translation>
    </message>
    <message>
        <source>Position: Right Defender</source>
        <translation>Position : défenseurs droits</translation>
    </message>
    <message>
        <source>Position: Left Wings</source>
        <translation>Position : ailiers gauches</translation>
    </message>
    <message>
        <source>Position: Center</source>
        <translation>Position : centres</translation>
    </message>
    <message>
        <source>Position: Right Wings</source>
        <translation>Position : ailiers droits</translation>
    </message>
    <message>
        <source>goalies</source>
        <translation>gardiens</translation>
    </message>
    <message>
        <source>skater</source>
        <translation>patineurs</translation>
    </message>
    <message>
        <source>defender</source>
        <translation>défenseurs</translation>
    </message>
    <message>
        <source>forwards</source>
        <translation>attaquants</translation>
    </message>
    <message>
        <source>left defender</source>
        <translation>défenseurs gauches</translation>
    </message>
    <message>
        <source>right defender</source>
        <translation>défenseurs droits</translation>
    </message>
    <message>
        <source>left wings</source>
        <translation>ailiers gauches</translation>
    </message>
    <message>
        <source>center</source>
        <translation>centres</translation>
    </message>
    <message>
        <source>right wings</source>
        <translation>ailiers droits</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, Age: %5, %6/%7.&lt;br&gt;</source>
        <translation>%1, %2, %3, %4, âge : %5, %6/%7.&lt;br&gt;</translation>
    </message>
    <message>
        <source>%1, %2, %3, Age: %4, %5/%6.&lt;br&gt;</source>
        <translation>%1, %2, %3, âge : %4, %5/%6.&lt;br&gt;</translation>
    </message>
    <message>
        <source>%1, %2, Free Agent, Age: %3, %5/%6.&lt;br&gt;</source>
        <translation>%1, %2, joueur autonome, âge : %3, %5/%6.&lt;br&gt;</translation>
    </message>
    <message>
        <source>The new report on %1, %2, %3, %4, Age: %5, %6/%7 is ready.&lt;br&gt;</source>
        <translation>Le nouveau rapport sur %1, %2, %3, %4, âge : %5, %6/%7 est prêt.&lt;br&gt;</translation>
    </message>
    <message>
        <source>The new report on %1, %2, %3, Age: %4, %5/%6 is ready.&lt;br&gt;</source>
        <translation>Le nouveau rapport sur %1, %2, %3, âge : %4, %5/%6 est prêt.&lt;br&gt;</translation>
    </message>
    <message>
        <source>The new report on %1, %2, Free Agent, Age: %3, %4/%5 is ready.&lt;br&gt;</source>
        <translation>Le nouveau rapport sur %1, %2, joueur autonome, âge : %3, %4/%5 est prêt.&lt;br&gt;</translation>
    </message>
    <message>
        <source>The report on %1, %2, %3, %4, Age: %5, %6/%7 has been updated.&lt;br&gt;</source>
        <translation>Le rapport sur %1, %2, %3, %4, âge : %5, %6/%7 a été mis à jour.&lt;br&gt;</translation>
    </message>
    <message>
        <source>The report on %1, %2, %3, Age: %4, %5/%6 has been updated.&lt;br&gt;</source>
        <translation>Le rapport sur %1, %2, %3, âge : %4, %5/%6 a été mis à jour.&lt;br&gt;</translation>
    </message>
    <message>
        <source>The report on %1, %2, Free Agent, Age: %3, %4/%5 has been updated.&lt;br&gt;</source>
        <translation>Le rapport sur %1, %2, joueur autonome, âge : %3, %4/%5 a été mis à jour.&lt;br&gt;</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Rights to %1, %2, %3</source>
        <translation>Droits sur %1, %2, %3</translation>
    </message>
    <message>
        <source>The Hall of Fame committee members have nominated the following players for the Hall of Fame vote on %1:</source>
        <translation>Le comité du Temple de la renommée a mis en nomination les joueurs suivants en vue du vote du %1 :</translation>
    </message>
    <message>
        <source>%1 Hall of Fame nominees announced</source>
        <translation>Temple de la renommée %1 : les candidats sont connus</translation>
    </message>
    <message>
        <source>The board</source>
        <translation>Le conseil d&apos;administration</translation>
    </message>
    <message>
        <source>, but the team needs to maintain this performance in order to achieve our goal.</source>
        <translation>, mais l&apos;équipe doit maintenir ce niveau pour atteindre notre objectif.</translation>
    </message>
    <message>
        <source>, but the team needs to improve in order to achieve our goal.</source>
        <translation>, mais l&apos;équipe doit s&apos;améliorer pour atteindre notre objectif.</translation>
    </message>
    <message>
        <source> The performance in the last few weeks confirms this impression</source>
        <translation> Les performances des dernières semaines confirment cette impression</translation>
    </message>
    <message>
        <source>, your record in the last month is %1</source>
        <translation> ; votre fiche du dernier mois est de %1</translation>
    </message>
    <message>
        <source>Your objective was to win the Championship</source>
        <translation>Votre objectif était de remporter le championnat</translation>
    </message>
    <message>
        <source>Your objective was to reach the playoffs</source>
        <translation>Votre objectif était de participer aux séries éliminatoires</translation>
    </message>
    <message>
        <source>Your objective was to finish in the upper third of the standings</source>
        <translation>Votre objectif était de terminer dans le premier tiers du classement</translation>
    </message>
    <message>
        <source>%1 has hoped that it would have been possible to reach the playoffs</source>
        <translation>%1 espérait une participation aux séries éliminatoires</translation>
    </message>
    <message>
        <source>Your objective was to finish in the upper half of the standings</source>
        <translation>Votre objectif était de terminer dans la première moitié du classement</translation>
    </message>
    <message>
        <source>Your objective was to rebuild the team</source>
        <translation>Votre objectif était de reconstruire l&apos;équipe</translation>
    </message>
    <message>
        <source>Your objective was to stay in the league</source>
        <translation>Votre objectif était d&apos;éviter la relégation</translation>
    </message>
    <message>
        <source>. You have not only achieved this objective but also won the %1 against %2. The season was a complete success.</source>
        <translation>. Vous avez non seulement atteint cet objectif, mais aussi remporté la %1 contre %2. La saison a été un succès total.</translation>
    </message>
    <message>
        <source>. You have won the %1 and reached the %2.</source>
        <translation>. Vous avez remporté les %1 et atteint les %2.</translation>
    </message>
    <message>
        <source>. You have achieved this objective by winning the %1 against %2. The season was a complete success.</source>
        <translation>. Vous avez atteint cet objectif en remportant la %1 contre %2. La saison a été un succès total.</translation>
    </message>
    <message>
        <source> but you have not even reached the playoffs. The season was a complete failure.</source>
        <translation>, mais vous n&apos;avez même pas participé aux séries. La saison a été un échec total.</translation>
    </message>
    <message>
        <source> but you have lost in the %1. The season was very disappointing.</source>
        <translation>, mais vous avez été éliminé en %1. La saison a été très décevante.</translation>
    </message>
    <message>
        <source> but you have lost in the %1.</source>
        <translation>, mais vous avez été éliminé en %1.</translation>
    </message>
    <message>
        <source> The season was very disappointing.</source>
        <translation> La saison a été très décevante.</translation>
    </message>
    <message>
        <source> The season was a disappointment, but at least we have won the %1.</source>
        <translation> La saison a été une déception, mais nous avons au moins remporté les %1.</translation>
    </message>
    <message>
        <source> The season was disappointing.</source>
        <translation> La saison a été décevante.</translation>
    </message>
    <message>
        <source> The season was not successful, but at least we have won the %1.</source>
        <translation> La saison n&apos;a pas été réussie, mais nous avons au moins remporté les %1.</translation>
    </message>
    <message>
        <source>. Although you have not won the championship, you have almost succeeded and reached the %1.</source>
        <translation>. Vous n&apos;avez pas remporté le championnat, mais vous l&apos;avez frôlé en atteignant la %1.</translation>
    </message>
    <message>
        <source>. Although you have not won the championship, you have almost succeeded, won the %1 and reached the %2.</source>
        <translation>. Vous n&apos;avez pas remporté le championnat, mais vous l&apos;avez frôlé : vous avez remporté les %1 et atteint la %2.</translation>
    </message>
    <message>
        <source> but you have not reached the %1. The season was a disappointment.</source>
        <translation>, mais vous avez raté les %1. La saison a été une déception.</translation>
    </message>
    <message>
        <source> and you have reached the %1 but lost directly in the %2. This was a decent season.</source>
        <translation> et vous avez atteint les %1, mais vous avez été éliminé dès les %2. Ce fut une saison honnête.</translation>
    </message>
    <message>
        <source> and you have reached the %1</source>
        <translation> et vous avez atteint les %1</translation>
    </message>
    <message>
        <source> but lost directly in the %1. This was a decent season.</source>
        <translation>, mais vous avez été éliminé dès les %1. Ce fut une saison honnête.</translation>
    </message>
    <message>
        <source> This was a successful season.</source>
        <translation> Ce fut une saison réussie.</translation>
    </message>
    <message>
        <source> but lost directly in the %1. Anyway, this was a successful season.</source>
        <translation>, mais vous avez été éliminé dès la %1. Ce fut tout de même une saison réussie.</translation>
    </message>
    <message>
        <source> but lost directly in the %1. Anyway, this was a very successful season.</source>
        <translation>, mais vous avez été éliminé dès la %1. Ce fut tout de même une très belle saison.</translation>
    </message>
    <message>
        <source> This was a very successful season.</source>
        <translation> Ce fut une très belle saison.</translation>
    </message>
    <message>
        <source>. This was a successful season, although you lost directly in the %1.</source>
        <translation>. Ce fut une saison réussie, même si vous avez été éliminé dès les %1.</translation>
    </message>
    <message>
        <source> but you didn&apos;t make it.</source>
        <translation>, mais vous n&apos;y êtes pas parvenu.</translation>
    </message>
    <message>
        <source> and you have reached the %1. This was a successful season, although you lost directly in the %2.</source>
        <translation> et vous avez atteint les %1. Ce fut une saison réussie, même si vous avez été éliminé dès les %2.</translation>
    </message>
    <message>
        <source>. This was a very successful season, although you lost in the %1.</source>
        <translation>. Ce fut une très belle saison, même si vous avez été éliminé en %1.</translation>
    </message>
    <message>
        <source>. You have not only achieved this objective but also reached the %1 of the %2.</source>
        <translation>. Vous avez non seulement atteint cet objectif, mais vous êtes même allé jusqu&apos;en %1 des %2.</translation>
    </message>
    <message>
        <source>. You have not only achieved this objective but also won the %1 against %2. The season was a huge success.</source>
        <translation>. Vous avez non seulement atteint cet objectif, mais aussi remporté la %1 contre %2. La saison a été un immense succès.</translation>
    </message>
    <message>
        <source>. You have not only achieved this objective but also reached the %1. This was a very successful season.</source>
        <translation>. Vous avez non seulement atteint cet objectif, mais vous êtes même allé jusqu&apos;en %1. Ce fut une très belle saison.</translation>
    </message>
    <message>
        <source> This season was a great success.</source>
        <translation> La saison a été un grand succès.</translation>
    </message>
    <message>
        <source> This season was a huge success.</source>
        <translation> La saison a été un immense succès.</translation>
    </message>
    <message>
        <source> and you have reached the objective, but it was close. You really need to improve the team in the new season.</source>
        <translation> et vous avez atteint l&apos;objectif, mais de justesse. Vous devez absolument renforcer l&apos;équipe pour la nouvelle saison.</translation>
    </message>
    <message>
        <source> and you have won the Championship. Your team has been outstanding and the season was a complete success.</source>
        <translation> et vous avez remporté le championnat. Votre équipe a été exceptionnelle et la saison, un succès total.</translation>
    </message>
    <message>
        <source>. You have not only achieved this objective but also won the Championship. Your team has been outstanding and the season was a complete success.</source>
        <translation>. Vous avez non seulement atteint cet objectif, mais aussi remporté le championnat. Votre équipe a été exceptionnelle et la saison, un succès total.</translation>
    </message>
    <message>
        <source>The %1 has no Salary Cap and no Salary Floor.</source>
        <translation>La %1 n&apos;a ni plafond salarial ni plancher salarial.</translation>
    </message>
    <message>
        <source>the %1 has no Salary Cap, the Salary Floor is %2 and your Active Roster Payroll is %3.&lt;br&gt;</source>
        <translation>la %1 n&apos;a pas de plafond salarial, le plancher salarial est de %2 et la masse salariale de votre formation active est de %3.&lt;br&gt;</translation>
    </message>
    <message>
        <source>the %1 has no Salary Floor, the Salary Cap is %2 and your Active Roster Payroll is %3.&lt;br&gt;</source>
        <translation>la %1 n&apos;a pas de plancher salarial, le plafond salarial est de %2 et la masse salariale de votre formation active est de %3.&lt;br&gt;</translation>
    </message>
    <message>
        <source>the Salary Cap is %1, the Salary Floor is %2 and your Active Roster Payroll is %3.&lt;br&gt;</source>
        <translation>le plafond salarial est de %1, le plancher salarial de %2 et la masse salariale de votre formation active est de %3.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Board Confidence Update</source>
        <translation>Confiance de la direction</translation>
    </message>
    <message>
        <source>%1 has specified the following objective for the new season: %2</source>
        <translation>%1 a fixé l&apos;objectif suivant pour la nouvelle saison : %2</translation>
    </message>
    <message>
        <source>Your budget to achieve this is %1 and the current payroll of your team is %2</source>
        <translation>Votre budget pour y parvenir est de %1 et la masse salariale actuelle de votre équipe est de %2</translation>
    </message>
    <message>
        <source>Good Luck</source>
        <translation>Bonne chance</translation>
    </message>
    <message>
        <source>%1 to host %3</source>
        <translation>%3 chez les %1</translation>
    </message>
    <message>
        <source>The %1 (%2) will host the %3 %4.</source>
        <translation>%4 %3 : les %1 (%2) seront les hôtes.</translation>
    </message>
    <message>
        <source>The regular season is over and the following teams will participate in the %1 %2:</source>
        <translation>La saison régulière est terminée ; voici les équipes qualifiées pour %2 %1 :</translation>
    </message>
    <message>
        <source>%1 %2 Start</source>
        <translation>Coup d&apos;envoi : %2 %1</translation>
    </message>
    <message>
        <source>The %1 is on %2!</source>
        <translation>Le %1 aura lieu le %2 !</translation>
    </message>
    <message>
        <source>The %1 have won the %2 %3 lottery!</source>
        <translation>Les %1 ont remporté la loterie %2 (%3) !</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;First Round:&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;br&gt;&lt;br&gt;Premier tour :&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Following Rounds:&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;br&gt;&lt;br&gt;Tours suivants :&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>%1 %2 Draft Order</source>
        <translation>%2 %1 : l&apos;ordre de sélection</translation>
    </message>
    <message>
        <source>The %1 is composed of the following teams: </source>
        <translation>La %1 regroupe les équipes suivantes : </translation>
    </message>
    <message>
        <source>The terms of the %1-year %2 contract are:&lt;br&gt;&lt;br&gt;</source>
        <translation>Les modalités du contrat de %1 an(s) d&apos;une valeur de %2 :&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>%1: %2 Salary: %3&lt;br&gt;</source>
        <translation>%1 : salaire %2 : %3&lt;br&gt;</translation>
    </message>
    <message>
        <source>%1: %2 Salary: %3, Minor Salary: %4 &lt;br&gt;</source>
        <translation>%1 : salaire %2 : %3, salaire dans les mineures : %4 &lt;br&gt;</translation>
    </message>
    <message>
        <source>%1 signed by %2</source>
        <translation>%1 signe avec les %2</translation>
    </message>
    <message>
        <source>%1 signs with %2</source>
        <translation>%1 signe avec %2</translation>
    </message>
    <message>
        <source>You have just been informed by %1 that he has signed a contract with the %2.</source>
        <translation>%1 vient de vous informer qu&apos;il a signé un contrat avec les %2.</translation>
    </message>
    <message>
        <source>I have decided to accept an offer sheet from the %1!&lt;br&gt;</source>
        <translation>J&apos;ai décidé d&apos;accepter l&apos;offre hostile des %1 !&lt;br&gt;</translation>
    </message>
    <message>
        <source>%1 %2: Offer Sheets Update</source>
        <translation>%1 %2 : le point sur les offres hostiles</translation>
    </message>
    <message>
        <source>Offer Sheet Compensation for %1</source>
        <translation>Compensation pour l&apos;offre hostile à %1</translation>
    </message>
    <message>
        <source>You have to pay a compensation for %1 to his former team, the %2 of: &lt;br&gt;%3</source>
        <translation>Vous devez verser à son ancienne équipe, les %2, la compensation suivante pour %1 : &lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Compensation For Signing of %1</source>
        <translation>Compensation pour la mise sous contrat de %1</translation>
    </message>
    <message>
        <source>You have just been informed by the Office of the Commissioner that the signing of %1 results in a compensation for his former team, the %2. They received the following compensation from your team: &lt;br&gt;%3</source>
        <translation>Le bureau du commissaire vient de vous informer que la mise sous contrat de %1 entraîne une compensation pour son ancienne équipe, les %2. Elle reçoit de votre équipe : &lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Compensation For Signing of %1 Received!</source>
        <translation>Compensation reçue pour la mise sous contrat de %1 !</translation>
    </message>
    <message>
        <source>You have just been informed by the Office of the Commissioner that your player %1 has signed with the %2.&lt;br&gt;&lt;br&gt;You are eligible to get a compensation, which in this case is: &lt;br&gt;%3</source>
        <translation>Le bureau du commissaire vient de vous informer que votre joueur %1 a signé avec les %2.&lt;br&gt;&lt;br&gt;Vous avez droit à une compensation, en l&apos;occurrence : &lt;br&gt;%3</translation>
    </message>
    <message>
        <source>The %1 trading deadline is on %2, </source>
        <translation>La date limite des échanges de la %1 est le %2, </translation>
    </message>
    <message>
        <source>The %1 transfer deadline is on %2, </source>
        <translation>La période des transferts de la %1 se termine le %2, </translation>
    </message>
    <message>
        <source>The %1 has no trading deadline, </source>
        <translation>La %1 n&apos;a pas de date limite des échanges, </translation>
    </message>
    <message>
        <source>%1 %2 %3, </source>
        <translation>%3 (%2, %1), </translation>
    </message>
    <message>
        <source>who&apos;ll likely attract a lot of attention once he comes on the market. </source>
        <translation>qui devrait attirer bien des regards une fois sur le marché. </translation>
    </message>
    <message>
        <source>%1 will start the postseason at a disadvantage, as %2 %3 remains out with %4</source>
        <translation>%1 amorceront les séries avec un handicap, car %3 (%2) est toujours à l&apos;écart : %4</translation>
    </message>
    <message>
        <source>With free agency just a week away, it&apos;s time to preview some of the most likely candidates to change teams next month. At the top of the list is </source>
        <translation>À une semaine de l&apos;ouverture du marché des joueurs autonomes, voici les candidats les plus susceptibles de changer d&apos;équipe le mois prochain. En tête de liste : </translation>
    </message>
    <message>
        <source>Looking at the available players on each team, the full list of significant unrestricted free agents includes: </source>
        <translation>Équipe par équipe, voici la liste complète des principaux joueurs autonomes sans compensation : </translation>
    </message>
    <message>
        <source>%1 %2 Free Agency Preview</source>
        <translation>%2 : aperçu du marché des joueurs autonomes %1</translation>
    </message>
    <message>
        <source>The playoffs are about to get underway, and the early betting appears to be on %1 to come away as %2 champions. Captain %3, %4 %5, and %6 %7 will make them the team to beat.</source>
        <translation>Les séries sont sur le point de commencer et les premiers paris désignent %1 comme futurs champions de la %2. Avec le capitaine %3, %5 (%4) et %7 (%6), c&apos;est l&apos;équipe à battre.</translation>
    </message>
    <message>
        <source>The playoffs are about to get underway, and the early betting appears to be on %1 to come away as %2 champions. The %3 %4, and %5 %6 will make them the team to beat.</source>
        <translation>Les séries sont sur le point de commencer et les premiers paris désignent %1 comme futurs champions de la %2. Avec %4 (%3) et %6 (%5), c&apos;est l&apos;équipe à battre.</translation>
    </message>
    <message>
        <source>Their primary obstacle will be %1, led by star %2 %3 and %4 %5.</source>
        <translation>Leur principal obstacle sera %1, mené par la vedette %3 (%2) et par %5 (%4).</translation>
    </message>
    <message>
        <source>%1, led by captain %2 and %3 %4, also have a legitimate chance at a championship, although they may require a little luck to take home the title.</source>
        <translation>%1, menés par le capitaine %2 et par %4 (%3), ont aussi une réelle chance de titre, même s&apos;il leur faudra un peu de chance pour l&apos;emporter.</translation>
    </message>
    <message>
        <source>%1, led %2 %3, also have a legitimate chance at a championship, although they may require a little luck to take home the title.</source>
        <translation>%1, menés par %3 (%2), ont aussi une réelle chance de titre, même s&apos;il leur faudra un peu de chance pour l&apos;emporter.</translation>
    </message>
    <message>
        <source>%1 %2 Preview</source>
        <translation>Aperçu : %2 %1</translation>
    </message>
    <message>
        <source>With the %1 season about to get underway, the early %2 favorites appear to be %3, led by %4 %5. </source>
        <translation>À l&apos;aube de la saison %1, les premiers favoris de la %2 semblent être %3, menés par %5 (%4). </translation>
    </message>
    <message>
        <source>General Manager %1 has built a squad that will be the team to beat this year, but they can expect challenges from %2&apos;s %3 and %4, featuring %5 %6. </source>
        <translation>Le directeur général %1 a bâti l&apos;équipe à battre cette année, mais elle devra se méfier de %3 (%2) et de %4, emmenés par %6 (%5). </translation>
    </message>
    <message>
        <source>Among the darkhorses, %1 stands out as a possible challenger, with a big season by %4 capable of pushing them into contender status.  </source>
        <translation>Parmi les négligés, %1 se démarque comme aspirant possible : une grosse saison de %4 pourrait les propulser parmi les prétendants.  </translation>
    </message>
    <message>
        <source>The scoring race will likely see %1&apos;s %2 challenged by %3 of %4 and %5&apos;s %6.</source>
        <translation>Dans la course au titre des marqueurs, %2 (%1) devrait être talonné par %3 (%4) et %6 (%5).</translation>
    </message>
    <message>
        <source>The top defenceman in the league is generally considered to be %1 blueliner %2, with %3&apos;s %4 and %5 of %6 also in the running.</source>
        <translation>Le meilleur défenseur de la ligue serait %2 (%1), mais %4 (%3) et %5 (%6) sont aussi dans la course.</translation>
    </message>
    <message>
        <source>Finally, among goaltenders, %1&apos;s %2 stands out as the league&apos;s best, while %3 netminder %4 and %5 of %6 can also steal games for their teams.</source>
        <translation>Enfin, chez les gardiens, %2 (%1) se démarque comme le meilleur de la ligue, mais %4 (%3) et %5 (%6) peuvent aussi voler des matchs à eux seuls.</translation>
    </message>
    <message>
        <source>%1 %2 Season Preview</source>
        <translation>%2 : aperçu de la saison %1</translation>
    </message>
    <message>
        <source>%1. %2 (%3), Age: %4, Team: %5 (%6)</source>
        <translation>%1. %2 (%3), âge : %4, équipe : %5 (%6)</translation>
    </message>
    <message>
        <source>%1. %2 (%3), Age: %4, Free Agent</source>
        <translation>%1. %2 (%3), âge : %4, agent libre</translation>
    </message>
    <message>
        <source>%1 %2 ZEV Preview</source>
        <translation>%2 %1 : aperçu ZEV</translation>
    </message>
    <message>
        <source>%1 %2 Top 25 - ZEV Ranking!</source>
        <translation>%2 %1 : le top 25 du classement ZEV !</translation>
    </message>
    <message>
        <source>%1 %2 %3 Evaluation</source>
        <translation>%2 %1 : l&apos;évaluation de %3</translation>
    </message>
    <message>
        <source>%1 %2 Top 25 - %3 Ranking!</source>
        <translation>%2 %1 : le top 25 de %3 !</translation>
    </message>
    <message>
        <source>The annual newspaper poll of %1 players was published today, with some surprising results.  Here are the winners in each category:</source>
        <translation>Le sondage annuel du journal auprès des joueurs de la %1 a été publié aujourd&apos;hui, avec quelques surprises.  Voici les gagnants de chaque catégorie :</translation>
    </message>
    <message>
        <source>%1-%2 %3 Player Poll Results Released</source>
        <translation>Sondage des joueurs de la %3 %1-%2 : les résultats</translation>
    </message>
    <message>
        <source>The %1 is concluded, Negotiations Begin</source>
        <translation>Le %1 est terminé, place aux négociations</translation>
    </message>
    <message>
        <source>Congratulations on finishing the draft. You can now try to sign the drafted players, please go to the team menu and open the &lt;a href=page#%1 style=&quot;color: #0066cc;text-decoration:none;&quot;&gt;unsigned draftees&lt;/a&gt; screen. &lt;br&gt;&lt;br&gt; Good luck!</source>
        <translation>Félicitations, le repêchage est terminé. Vous pouvez maintenant tenter de mettre sous contrat les joueurs repêchés : ouvrez la page &lt;a href=page#%1 style=&quot;color: #0066cc;text-decoration:none;&quot;&gt;choix non signés&lt;/a&gt; dans le menu de l&apos;équipe. &lt;br&gt;&lt;br&gt; Bonne chance !</translation>
    </message>
    <message>
        <source>Development Report</source>
        <translation>Rapport de développement</translation>
    </message>
    <message>
        <source>The following development has happened in %1:</source>
        <translation>Voici l&apos;évolution des joueurs en %1 :</translation>
    </message>
    <message>
        <source>Short List</source>
        <translation>Liste restreinte</translation>
    </message>
    <message>
        <source>Free Agents</source>
        <translation>Agents libres</translation>
    </message>
    <message>
        <source>Position: -</source>
        <translation>Position : -</translation>
    </message>
    <message>
        <source>players</source>
        <translation>joueurs</translation>
    </message>
    <message>
        <source>Assigned To: %1, focusing on current ability.</source>
        <translation>Mission : %1, en misant sur le talent actuel.</translation>
    </message>
    <message>
        <source>Assigned To: %1, focusing on player potential.</source>
        <translation>Mission : %1, en misant sur le potentiel.</translation>
    </message>
    <message>
        <source>Draft Eligible: %1</source>
        <translation>Admissible au repêchage : %1</translation>
    </message>
    <message>
        <source>Draft Eligible: -</source>
        <translation>Admissible au repêchage : -</translation>
    </message>
    <message>
        <source>Minimum Birth Year: %1</source>
        <translation>Année de naissance min. : %1</translation>
    </message>
    <message>
        <source>Minimum Birth Year: -</source>
        <translation>Année de naissance min. : -</translation>
    </message>
    <message>
        <source>Maximum Birth Year: %1</source>
        <translation>Année de naissance max. : %1</translation>
    </message>
    <message>
        <source>Maximum Birth Year: -</source>
        <translation>Année de naissance max. : -</translation>
    </message>
    <message>
        <source>Rights Available: Yes</source>
        <translation>Droits disponibles : oui</translation>
    </message>
    <message>
        <source>Rights Available: -</source>
        <translation>Droits disponibles : -</translation>
    </message>
    <message>
        <source>Minimum Ability: %1</source>
        <translation>Talent min. : %1</translation>
    </message>
    <message>
        <source> / Maximum Ability: %1</source>
        <translation> / talent max. : %1</translation>
    </message>
    <message>
        <source>Minimum Potential: %1</source>
        <translation>Potentiel min. : %1</translation>
    </message>
    <message>
        <source> / Maximum Potential: %1</source>
        <translation> / potentiel max. : %1</translation>
    </message>
    <message>
        <source>He has updated the scouting reports on a total of %1 players. </source>
        <translation>Il a mis à jour les rapports de dépistage de %1 joueurs au total. </translation>
    </message>
    <message>
        <source>The most talented %1%2:&lt;br&gt;&lt;br&gt;</source>
        <translation>Les %1 les plus talentueux%2 :&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The most impressive %1%2:&lt;br&gt;&lt;br&gt;</source>
        <translation>Les %1 les plus impressionnants%2 :&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source> are</source>
        <translation> sont</translation>
    </message>
    <message>
        <source>The scouted %1%2:&lt;br&gt;&lt;br&gt;</source>
        <translation>Les %1 observés%2 :&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>%1 has submitted his scouting report.</source>
        <translation>%1 a remis son rapport de dépistage.</translation>
    </message>
    <message>
        <source>He has not found any interesting players.</source>
        <translation>Il n&apos;a trouvé aucun joueur intéressant.</translation>
    </message>
    <message>
        <source>Scouting Report: %1</source>
        <translation>Rapport de dépistage : %1</translation>
    </message>
    <message>
        <source>the salary cap is %1 </source>
        <translation>le plafond salarial est de %1 </translation>
    </message>
    <message>
        <source>has no salary cap </source>
        <translation>il n&apos;y a pas de plafond salarial </translation>
    </message>
    <message>
        <source>and the salary floor is %1.</source>
        <translation>et le plancher salarial est de %1.</translation>
    </message>
    <message>
        <source>and has no salary floor.</source>
        <translation>et il n&apos;y a pas de plancher salarial.</translation>
    </message>
    <message>
        <source>%1-year-old %2 %3</source>
        <translation>%3 (%2, %1 ans)</translation>
    </message>
    <message>
        <source>the %1 pick</source>
        <translation>le choix %1</translation>
    </message>
    <message>
        <source>the rights of </source>
        <translation>les droits sur </translation>
    </message>
    <message>
        <source>%1 cash</source>
        <translation>%1 en argent</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>The %1 would send:</source>
        <translation>Les %1 céderaient :</translation>
    </message>
    <message>
        <source> to the %1, getting: </source>
        <translation> aux %1 et obtiendraient : </translation>
    </message>
    <message>
        <source> in return.</source>
        <translation> en retour.</translation>
    </message>
    <message>
        <source>That is a great offer. I&apos;m accepting immediately!</source>
        <translation>C&apos;est une excellente offre. J&apos;accepte tout de suite !</translation>
    </message>
    <message>
        <source>That is a good offer. Let&apos;s do this trade right now, ok?</source>
        <translation>C&apos;est une bonne offre. Faisons cet échange tout de suite, d&apos;accord ?</translation>
    </message>
    <message>
        <source>OK, that doesn&apos;t sound too bad. I agree to execute this trade now.</source>
        <translation>D&apos;accord, ce n&apos;est pas mal du tout. J&apos;accepte de conclure l&apos;échange maintenant.</translation>
    </message>
    <message>
        <source>This is barely fair, so let&apos;s trade now before I reconsider.</source>
        <translation>C&apos;est tout juste équitable, alors concluons avant que je change d&apos;avis.</translation>
    </message>
    <message>
        <source>I cannot agree to this trade, but it&apos;s close to being alright.</source>
        <translation>Je ne peux pas accepter cet échange, mais on n&apos;en est pas loin.</translation>
    </message>
    <message>
        <source>That&apos;s not a fair deal, you have to offer us some more.</source>
        <translation>Ce n&apos;est pas un marché équitable, vous devez nous offrir davantage.</translation>
    </message>
    <message>
        <source>That&apos;s not a fair offer, don&apos;t bother me with talks like that.</source>
        <translation>Ce n&apos;est pas une offre équitable, ne me dérangez pas pour ça.</translation>
    </message>
    <message>
        <source>That&apos;s a bad deal for us, I don&apos;t bother discussing this.!</source>
        <translation>C&apos;est un mauvais marché pour nous, je n&apos;en discute même pas !</translation>
    </message>
    <message>
        <source>You are kidding, right? I&apos;d never accept this deal!</source>
        <translation>Vous plaisantez, j&apos;espère ? Je n&apos;accepterais jamais ce marché !</translation>
    </message>
    <message>
        <source>Reaction to Trade Proposal from %1: %2</source>
        <translation>Réponse des %1 à votre proposition d&apos;échange : %2</translation>
    </message>
    <message>
        <source>ACCEPTED!</source>
        <translation>ACCEPTÉE !</translation>
    </message>
    <message>
        <source>NO WAY!</source>
        <translation>PAS QUESTION !</translation>
    </message>
    <message>
        <source>You have just been informed by %1</source>
        <translation>%1 vient de vous informer</translation>
    </message>
    <message>
        <source>the general manager of the %1</source>
        <translation>le directeur général des %1</translation>
    </message>
    <message>
        <source> that he accepts your trade proposal.</source>
        <translation> qu&apos;il accepte votre proposition d&apos;échange.</translation>
    </message>
    <message>
        <source> that he cannot accept your trade proposal.</source>
        <translation> qu&apos;il ne peut pas accepter votre proposition d&apos;échange.</translation>
    </message>
    <message>
        <source> He said: &quot;%1&quot;</source>
        <translation> Il a déclaré : « %1 »</translation>
    </message>
    <message>
        <source> You have 14 days to complete or reject the trade. Use the controls below.</source>
        <translation> Vous avez 14 jours pour conclure ou refuser l&apos;échange. Utilisez les boutons ci-dessous.</translation>
    </message>
    <message>
        <source> You have 14 days to negotiate a new contract and sign the player after finalizing this offer. Use the controls below.</source>
        <translation> Une fois cette offre conclue, vous aurez 14 jours pour négocier un nouveau contrat et mettre le joueur sous contrat. Utilisez les boutons ci-dessous.</translation>
    </message>
    <message>
        <source>The general manager of %1</source>
        <translation>Le directeur général des %1</translation>
    </message>
    <message>
        <source> proposes the following trade:</source>
        <translation> propose l&apos;échange suivant :</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;You have 14 days to complete or reject the trade. Use the controls below.</source>
        <translation>&lt;br&gt;&lt;br&gt;Vous avez 14 jours pour conclure ou refuser l&apos;échange. Utilisez les boutons ci-dessous.</translation>
    </message>
    <message>
        <source>Trade Proposal from %1</source>
        <translation>Proposition d&apos;échange des %1</translation>
    </message>
    <message>
        <source> proposes the following transfer:</source>
        <translation> propose le transfert suivant :</translation>
    </message>
    <message>
        <source>The %1 would offer:</source>
        <translation>Les %1 offriraient :</translation>
    </message>
    <message>
        <source>to the %2, getting:</source>
        <translation>aux %2 et obtiendraient :</translation>
    </message>
    <message>
        <source>Transfer Proposal from %1</source>
        <translation>Proposition de transfert des %1</translation>
    </message>
    <message>
        <source>Trade between %1 and %2</source>
        <translation>Échange entre %1 et %2</translation>
    </message>
    <message>
        <source>Also figuring prominently in the free agent frenzy will be %1&apos;s %2, %3 %4 %5, %6 of %7, and %8 %9 %10 </source>
        <translation>Parmi les autres noms en vue sur le marché des agents libres : %2 (%1), %5 (%4, %3), %6 (%7) et %10 (%9, %8). </translation>
    </message>
</context>
<context>
    <name>NewsInbox</name>
    <message>
        <source>Respond to Message</source>
        <translation>Répondre au message</translation>
    </message>
    <message>
        <source>READ ALL MESSAGES</source>
        <translation>TOUT MARQUER LU</translation>
    </message>
    <message>
        <source>DELETE ALL MESSAGES</source>
        <translation>TOUT SUPPRIMER</translation>
    </message>
    <message>
        <source>DELETE MESSAGE</source>
        <translation>SUPPRIMER</translation>
    </message>
    <message>
        <source>Answer it in your inbox</source>
        <translation>Répondez-y dans votre boîte de réception</translation>
    </message>
    <message>
        <source>This message waits for no answer of yours</source>
        <translation>Ce message n&apos;attend pas de réponse de votre part</translation>
    </message>
    <message>
        <source>All Messages</source>
        <translation>Tous les messages</translation>
    </message>
    <message>
        <source>Unread Messages</source>
        <translation>Messages non lus</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transactions</translation>
    </message>
    <message>
        <source>General Messages</source>
        <translation>Messages généraux</translation>
    </message>
    <message>
        <source>Contract News</source>
        <translation>Nouvelles des contrats</translation>
    </message>
    <message>
        <source>Hockey News Network</source>
        <translation>Hockey News Network</translation>
    </message>
    <message>
        <source>Awards</source>
        <translation>Trophées</translation>
    </message>
    <message>
        <source>Injury News</source>
        <translation>Nouvelles des blessures</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Message Type</source>
        <translation>Type de message</translation>
    </message>
    <message>
        <source>SUBJECT</source>
        <translation>SUJET</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message numerus="yes">
        <source>%n message(s) found</source>
        <translation>
            <numerusform>%n message(s) trouvé(s)</numerusform>
            <numerusform>%n message(s) trouvé(s)</numerusform>
        </translation>
    </message>
    <message>
        <source>MESSAGE ID:</source>
        <translation>Nº MESSAGE :</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lu</translation>
    </message>
</context>
<context>
    <name>NextSeasonScreen</name>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>EDIT LEAGUE</source>
        <translation>MODIFIER</translation>
    </message>
    <message>
        <source>SEASON INFO</source>
        <translation>INFOS SAISON</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>OrganisationMoves</name>
    <message>
        <source>to the %1</source>
        <translation>chez les %1</translation>
    </message>
    <message>
        <source>off the roster</source>
        <translation>retiré de l&apos;effectif</translation>
    </message>
    <message>
        <source>to the injury list</source>
        <translation>sur la liste des blessés</translation>
    </message>
    <message>
        <source>back on the active roster</source>
        <translation>de retour dans l&apos;effectif actif</translation>
    </message>
    <message>
        <source>to the reserve list</source>
        <translation>sur la liste de réserve</translation>
    </message>
    <message>
        <source>on waivers</source>
        <translation>au ballottage</translation>
    </message>
    <message>
        <source>Your organization is set up as it should be: no player had to move.</source>
        <translation>Votre organisation est en ordre : aucun joueur n&apos;a dû être déplacé.</translation>
    </message>
    <message>
        <source>Your organization has been set up:</source>
        <translation>Votre organisation a été mise en place :</translation>
    </message>
</context>
<context>
    <name>PbpPhrases</name>
    <message>
        <source>Faceoff: </source>
        <translation>Mise en jeu : </translation>
    </message>
</context>
<context>
    <name>PersonalEditScreen</name>
    <message>
        <source>Patience (1-20)</source>
        <translation>Patience (1-20)</translation>
    </message>
    <message>
        <source>Negotiating Skill</source>
        <translation>Habileté à négocier</translation>
    </message>
    <message>
        <source>Player Management</source>
        <translation>Gestion des joueurs</translation>
    </message>
    <message>
        <source>Coaching Forwards</source>
        <translation>Attaquants</translation>
    </message>
    <message>
        <source>Coaching Defense</source>
        <translation>Défenseurs</translation>
    </message>
    <message>
        <source>Coaching Goalies</source>
        <translation>Gardiens</translation>
    </message>
    <message>
        <source>Coaching Prospects</source>
        <translation>Espoirs</translation>
    </message>
    <message>
        <source>Scouting Abilities</source>
        <translation>Dépistage du talent</translation>
    </message>
    <message>
        <source>Scouting Potential</source>
        <translation>Dépistage du potentiel</translation>
    </message>
    <message>
        <source>Very Defensive</source>
        <translation>Très défensif</translation>
    </message>
    <message>
        <source>Defensive</source>
        <translation>Défensif</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>Offensive</source>
        <translation>Offensif</translation>
    </message>
    <message>
        <source>Very Offensive</source>
        <translation>Très offensif</translation>
    </message>
    <message>
        <source>Physical Strong</source>
        <translation>Fort physiquement</translation>
    </message>
    <message>
        <source>Mental Strong</source>
        <translation>Fort mentalement</translation>
    </message>
    <message>
        <source>Technical Strong</source>
        <translation>Fort techniquement</translation>
    </message>
    <message>
        <source>Physical + Offensive</source>
        <translation>Physique + offensif</translation>
    </message>
    <message>
        <source>Physical + Defensive</source>
        <translation>Physique + défensif</translation>
    </message>
    <message>
        <source>Mental + Offensive</source>
        <translation>Mental + offensif</translation>
    </message>
    <message>
        <source>Mental + Defensive</source>
        <translation>Mental + défensif</translation>
    </message>
    <message>
        <source>PERSONAL DETAILS</source>
        <translation>RENSEIGNEMENTS PERSONNELS</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom de famille</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Surnom</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>City of Birth</source>
        <translation>Ville de naissance</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationalité</translation>
    </message>
    <message>
        <source>(higher -&gt; better)</source>
        <translation>(plus haut = meilleur)</translation>
    </message>
    <message>
        <source>Confidence</source>
        <translation>Confiance</translation>
    </message>
    <message>
        <source>Reputation</source>
        <translation>Réputation</translation>
    </message>
    <message>
        <source>Tactic Adjustment</source>
        <translation>Tactique</translation>
    </message>
    <message>
        <source>Player Preference</source>
        <translation>Type préféré</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Contrat</translation>
    </message>
    <message>
        <source>Current Team</source>
        <translation>Équipe actuelle</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>Salaire</translation>
    </message>
    <message>
        <source>Contract Length</source>
        <translation>Durée du contrat</translation>
    </message>
    <message>
        <source>ATTRIBUTES</source>
        <translation>ATTRIBUTS</translation>
    </message>
    <message>
        <source>Range:  1 -&gt; 20,  higher -&gt; better</source>
        <translation>Échelle : 1 à 20, plus haut = meilleur</translation>
    </message>
    <message>
        <source>A human manager changes clubs through the available jobs</source>
        <translation>Un manager humain change de club par les postes disponibles</translation>
    </message>
    <message>
        <source>Free Agent</source>
        <translation>Agent libre</translation>
    </message>
    <message>
        <source>SAVE CHANGES</source>
        <translation>ENREGISTRER</translation>
    </message>
</context>
<context>
    <name>PersonnelTable</name>
    <message>
        <source>JOB</source>
        <translation>POSTE</translation>
    </message>
    <message>
        <source>AGE</source>
        <translation>ÂGE</translation>
    </message>
    <message>
        <source>SALARY</source>
        <translation>SALAIRE</translation>
    </message>
    <message>
        <source>REPUT.</source>
        <translation>RÉP.</translation>
    </message>
    <message>
        <source>TACTICS</source>
        <translation>TACTIQUE</translation>
    </message>
    <message>
        <source>TRAINING</source>
        <translation>ENTRAÎN.</translation>
    </message>
    <message>
        <source>PLAYER MNG.</source>
        <translation>GEST. JOUEURS</translation>
    </message>
    <message>
        <source>EV. ABILITY</source>
        <translation>ÉVAL. TALENT</translation>
    </message>
    <message>
        <source>EV. POTENTIAL</source>
        <translation>ÉVAL. POTENTIEL</translation>
    </message>
    <message>
        <source>REGION</source>
        <translation>RÉGION</translation>
    </message>
    <message>
        <source>COACHING G</source>
        <translation>ENTR. G</translation>
    </message>
    <message>
        <source>COACHING DEF</source>
        <translation>ENTR. DÉF</translation>
    </message>
    <message>
        <source>COACHING FOR</source>
        <translation>ENTR. ATT</translation>
    </message>
    <message>
        <source>COACHING PROSP.</source>
        <translation>ENTR. ESPOIRS</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>FROM-TO</source>
        <translation>DE-À</translation>
    </message>
    <message>
        <source>G</source>
        <translation>B</translation>
    </message>
    <message>
        <source>W</source>
        <translation>V</translation>
    </message>
    <message>
        <source>L</source>
        <translation>D</translation>
    </message>
    <message>
        <source>T</source>
        <translation>N</translation>
    </message>
    <message>
        <source>OTL</source>
        <translation>DP</translation>
    </message>
    <message>
        <source>PTS</source>
        <translation>PTS</translation>
    </message>
    <message>
        <source>CHAMP</source>
        <translation>CHAMP.</translation>
    </message>
    <message>
        <source>GMOY</source>
        <translation>DGA</translation>
    </message>
    <message>
        <source>FIRED</source>
        <translation>CONG.</translation>
    </message>
    <message>
        <source>TOTAL SALARY</source>
        <translation>SALAIRE TOTAL</translation>
    </message>
    <message>
        <source>REPUTATION</source>
        <translation>RÉPUTATION</translation>
    </message>
    <message>
        <source>NAT</source>
        <translation>NAT</translation>
    </message>
    <message>
        <source>CURRENT JOB</source>
        <translation>POSTE ACTUEL</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURÉE</translation>
    </message>
    <message>
        <source>EVALUATE ABILITY</source>
        <translation>ÉVALUER LE TALENT</translation>
    </message>
    <message>
        <source>EVALUATE POTENTIAL</source>
        <translation>ÉVALUER LE POTENTIEL</translation>
    </message>
</context>
<context>
    <name>PlayerCareerstatsScreen</name>
    <message>
        <source>YEAR</source>
        <translation>ANNÉE</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>ÉQUIPE</translation>
    </message>
    <message>
        <source>LEAGUE</source>
        <translation>LIGUE</translation>
    </message>
    <message>
        <source>AGE</source>
        <translation>ÂGE</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>PJ</translation>
    </message>
    <message>
        <source>G</source>
        <translation>B</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>PTS</source>
        <translation>PTS</translation>
    </message>
    <message>
        <source>PIM</source>
        <translation>PUN</translation>
    </message>
    <message>
        <source>+/-</source>
        <translation>+/-</translation>
    </message>
    <message>
        <source>PP G</source>
        <translation>AN B</translation>
    </message>
    <message>
        <source>PP A</source>
        <translation>AN A</translation>
    </message>
    <message>
        <source>SH G</source>
        <translation>DN B</translation>
    </message>
    <message>
        <source>SH A</source>
        <translation>DN A</translation>
    </message>
    <message>
        <source>LG</source>
        <translation>LIGUE</translation>
    </message>
    <message>
        <source>GWG</source>
        <translation>BG</translation>
    </message>
    <message>
        <source>SOG</source>
        <translation>BTB</translation>
    </message>
    <message>
        <source>FO</source>
        <translation>MJ</translation>
    </message>
    <message>
        <source>FO W</source>
        <translation>MJ G</translation>
    </message>
    <message>
        <source>FG</source>
        <translation>PB</translation>
    </message>
    <message>
        <source>H</source>
        <translation>ME</translation>
    </message>
    <message>
        <source>GvA</source>
        <translation>REV</translation>
    </message>
    <message>
        <source>TkA</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>SB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>TOI</source>
        <translation>TG</translation>
    </message>
    <message>
        <source>PPTOI</source>
        <translation>TG AN</translation>
    </message>
    <message>
        <source>SHTOI</source>
        <translation>TG DN</translation>
    </message>
    <message>
        <source>F</source>
        <translation>BAG</translation>
    </message>
    <message>
        <source>FW</source>
        <translation>BAGG</translation>
    </message>
    <message>
        <source>AVR</source>
        <translation>MOY</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>W</source>
        <translation>V</translation>
    </message>
    <message>
        <source>L</source>
        <translation>D</translation>
    </message>
    <message>
        <source>T/OL</source>
        <translation>N/DP</translation>
    </message>
    <message>
        <source>ENG</source>
        <translation>BFD</translation>
    </message>
    <message>
        <source>SO</source>
        <translation>BL</translation>
    </message>
    <message>
        <source>GA</source>
        <translation>BC</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>TC</translation>
    </message>
    <message>
        <source>GAA</source>
        <translation>MOY</translation>
    </message>
    <message>
        <source>SV%</source>
        <translation>%ARR</translation>
    </message>
    <message>
        <source>BASIC</source>
        <translation>BASE</translation>
    </message>
    <message>
        <source>EXPANDED 1</source>
        <translation>DÉTAILS 1</translation>
    </message>
    <message>
        <source>EXPANDED 2</source>
        <translation>DÉTAILS 2</translation>
    </message>
    <message>
        <source>Regular Season</source>
        <translation>Saison régulière</translation>
    </message>
    <message>
        <source>Playoffs</source>
        <translation>Séries éliminatoires</translation>
    </message>
    <message>
        <source>Total </source>
        <translation>Total </translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
</context>
<context>
    <name>PlayerContractScreen</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Contract Length</source>
        <translation>Durée du contrat</translation>
    </message>
    <message>
        <source>Contract Type</source>
        <translation>Type de contrat</translation>
    </message>
    <message>
        <source>Termination Clause</source>
        <translation>Clause de résiliation</translation>
    </message>
    <message>
        <source>No Trade Clause</source>
        <translation>Clause de non-échange</translation>
    </message>
    <message>
        <source>No Movement Clause</source>
        <translation>Clause de non-mouvement</translation>
    </message>
    <message>
        <source>CONTRACT DETAILS</source>
        <translation>DÉTAILS DU CONTRAT</translation>
    </message>
    <message>
        <source>RENEWED CONTRACT DETAILS</source>
        <translation>CONTRAT PROLONGÉ</translation>
    </message>
    <message>
        <source>JUNIOR PREFERENCE</source>
        <translation>PRÉFÉRENCE JUNIOR</translation>
    </message>
    <message>
        <source>Standard Salary</source>
        <translation>Salaire standard</translation>
    </message>
    <message>
        <source>Cap Hit</source>
        <translation>Impact sur le plafond</translation>
    </message>
    <message>
        <source>Average Salary</source>
        <translation>Salaire moyen</translation>
    </message>
    <message>
        <source>YEAR</source>
        <translation>ANNÉE</translation>
    </message>
    <message>
        <source>MINORS SALARY</source>
        <translation>SALAIRE MINEURES</translation>
    </message>
    <message>
        <source>RENEWED</source>
        <translation>PROLONGÉ</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>ÉQUIPE</translation>
    </message>
    <message>
        <source>M. SALARY</source>
        <translation>SAL. MIN.</translation>
    </message>
    <message>
        <source>LEAGUE</source>
        <translation>LIGUE</translation>
    </message>
    <message>
        <source>RIGHTS</source>
        <translation>DROITS</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>REPÊCHAGE</translation>
    </message>
    <message>
        <source>RND</source>
        <translation>RDE</translation>
    </message>
    <message>
        <source>PICK</source>
        <translation>CH.</translation>
    </message>
    <message>
        <source>OVER</source>
        <translation>GÉN.</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Préférence</translation>
    </message>
    <message>
        <source>%1 Salary</source>
        <translation>Salaire %1</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
</context>
<context>
    <name>PlayerEditScreen</name>
    <message>
        <source>Goalie</source>
        <translation>Gardien</translation>
    </message>
    <message>
        <source>Left Defender</source>
        <translation>Défenseur gauche</translation>
    </message>
    <message>
        <source>Right Defender</source>
        <translation>Défenseur droit</translation>
    </message>
    <message>
        <source>Left Wing</source>
        <translation>Ailier gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right Wing</source>
        <translation>Ailier droit</translation>
    </message>
    <message>
        <source>HIDDEN ATTRIBUTES</source>
        <translation>ATTRIBUTS CACHÉS</translation>
    </message>
    <message>
        <source>MENTAL ATTRIBUTES</source>
        <translation>ATTRIBUTS MENTAUX</translation>
    </message>
    <message>
        <source>PHYSICAL ATTRIBUTES</source>
        <translation>ATTRIBUTS PHYSIQUES</translation>
    </message>
    <message>
        <source>OFFENSIVE ATTRIBUTES</source>
        <translation>ATTRIBUTS OFFENSIFS</translation>
    </message>
    <message>
        <source>DEFENSIVE ATTRIBUTES</source>
        <translation>ATTRIBUTS DÉFENSIFS</translation>
    </message>
    <message>
        <source>GOALIE ATTRIBUTES</source>
        <translation>ATTRIBUTS DU GARDIEN</translation>
    </message>
    <message>
        <source>PROFILE</source>
        <translation>PROFIL</translation>
    </message>
    <message>
        <source>RATINGS</source>
        <translation>COTES</translation>
    </message>
    <message>
        <source>SCOUTING</source>
        <translation>DÉPISTAGE</translation>
    </message>
    <message>
        <source>CONTRACT</source>
        <translation>CONTRAT</translation>
    </message>
    <message>
        <source>SEASON STATS</source>
        <translation>SAISON</translation>
    </message>
    <message>
        <source>CAREER STATS</source>
        <translation>CARRIÈRE</translation>
    </message>
    <message>
        <source>HISTORY</source>
        <translation>HISTORIQUE</translation>
    </message>
    <message>
        <source>EDIT PLAYER</source>
        <translation>MODIFIER</translation>
    </message>
    <message>
        <source>BIO / CONTRACT</source>
        <translation>BIO / CONTRAT</translation>
    </message>
    <message>
        <source>ATTRIBUTES</source>
        <translation>ATTRIBUTS</translation>
    </message>
    <message>
        <source>PERSONAL DETAILS</source>
        <translation>RENSEIGNEMENTS PERSONNELS</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom de famille</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Surnom</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>City of Birth</source>
        <translation>Ville de naissance</translation>
    </message>
    <message>
        <source>Nationality One</source>
        <translation>Nationalité un</translation>
    </message>
    <message>
        <source>Nationality Two</source>
        <translation>Nationalité deux</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Shoots / Catches</source>
        <translation>Lance / Attrape</translation>
    </message>
    <message>
        <source>Contentment</source>
        <translation>Contentement</translation>
    </message>
    <message>
        <source>Reputation</source>
        <translation>Réputation</translation>
    </message>
    <message>
        <source>POSITIONS</source>
        <translation>POSITIONS</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Standard Salary</source>
        <translation>Salaire standard</translation>
    </message>
    <message>
        <source>Salary (Minors)</source>
        <translation>Salaire (mineures)</translation>
    </message>
    <message>
        <source>Current Team</source>
        <translation>Équipe actuelle</translation>
    </message>
    <message>
        <source>Contracted To</source>
        <translation>Sous contrat avec</translation>
    </message>
    <message>
        <source>Term. Clause</source>
        <translation>Clause de résiliation</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>No Trade Clause</source>
        <translation>Clause de non-échange</translation>
    </message>
    <message>
        <source>No Movement Clause</source>
        <translation>Clause de non-mouvement</translation>
    </message>
    <message>
        <source>LEAGUE RIGHTS</source>
        <translation>DROITS DE LIGUE</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>The disabled options are only available on Jul. 1st.</source>
        <translation>Les options grisées ne sont offertes que le 1er juillet.</translation>
    </message>
    <message>
        <source>Free Agent</source>
        <translation>Agent libre</translation>
    </message>
    <message>
        <source>Nothing was saved: a current contract needs a salary for at least one year.</source>
        <translation>Rien n&apos;a été enregistré : un contrat en cours exige un salaire pour au moins une année.</translation>
    </message>
    <message>
        <source>SAVE CHANGES</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>Droitier</translation>
    </message>
</context>
<context>
    <name>PlayerFilter</name>
    <message>
        <source>Filter: All</source>
        <translation>Filtre : tous</translation>
    </message>
    <message>
        <source>Filter: Goalie</source>
        <translation>Filtre : gardiens</translation>
    </message>
    <message>
        <source>Filter: Skater</source>
        <translation>Filtre : patineurs</translation>
    </message>
    <message>
        <source>Filter: Defense</source>
        <translation>Filtre : défense</translation>
    </message>
    <message>
        <source>Filter: Offense</source>
        <translation>Filtre : attaque</translation>
    </message>
    <message>
        <source>Filter: Left Defense</source>
        <translation>Filtre : défense gauche</translation>
    </message>
    <message>
        <source>Filter: Right Defense</source>
        <translation>Filtre : défense droite</translation>
    </message>
    <message>
        <source>Filter: Left Wing</source>
        <translation>Filtre : ailier gauche</translation>
    </message>
    <message>
        <source>Filter: Center</source>
        <translation>Filtre : centre</translation>
    </message>
    <message>
        <source>Filter: Right Wing</source>
        <translation>Filtre : ailier droit</translation>
    </message>
</context>
<context>
    <name>PlayerFrame</name>
    <message>
        <source>PROFILE</source>
        <translation>PROFIL</translation>
    </message>
    <message>
        <source>RATINGS</source>
        <translation>COTES</translation>
    </message>
    <message>
        <source>SCOUTING</source>
        <translation>DÉPISTAGE</translation>
    </message>
    <message>
        <source>CONTRACT</source>
        <translation>CONTRAT</translation>
    </message>
    <message>
        <source>SEASON STATS</source>
        <translation>SAISON</translation>
    </message>
    <message>
        <source>CAREER STATS</source>
        <translation>CARRIÈRE</translation>
    </message>
    <message>
        <source>HISTORY</source>
        <translation>HISTORIQUE</translation>
    </message>
    <message>
        <source>EDIT PLAYER</source>
        <translation>MODIFIER</translation>
    </message>
    <message>
        <source>to Goalie</source>
        <translation>au poste de gardien</translation>
    </message>
    <message>
        <source>to Left Defense</source>
        <translation>en défense gauche</translation>
    </message>
    <message>
        <source>to Right Defense</source>
        <translation>en défense droite</translation>
    </message>
    <message>
        <source>to Left Wing</source>
        <translation>à l&apos;aile gauche</translation>
    </message>
    <message>
        <source>to Center</source>
        <translation>au centre</translation>
    </message>
    <message>
        <source>to Right Wing</source>
        <translation>à l&apos;aile droite</translation>
    </message>
    <message>
        <source>Remove From Shortl.</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message>
        <source>Add To Shortlist</source>
        <translation>Ajouter à la liste de suivi</translation>
    </message>
    <message>
        <source>Assign Scout</source>
        <translation>Affecter un dépisteur</translation>
    </message>
    <message>
        <source>Offer Contract</source>
        <translation>Proposer un contrat</translation>
    </message>
    <message>
        <source>Make Trade Offer</source>
        <translation>Faire une offre d&apos;échange</translation>
    </message>
    <message>
        <source>Make Transfer Offer</source>
        <translation>Faire une offre de transfert</translation>
    </message>
    <message>
        <source>Offer New Contract</source>
        <translation>Proposer un nouveau contrat</translation>
    </message>
    <message>
        <source>Change Team Role</source>
        <translation>Changer le rôle</translation>
    </message>
    <message>
        <source>To Active Roster</source>
        <translation>Vers l&apos;alignement actif</translation>
    </message>
    <message>
        <source>Move To Reserve</source>
        <translation>Vers la réserve</translation>
    </message>
    <message>
        <source>To %1 (%2)</source>
        <translation>Vers %1 (%2)</translation>
    </message>
    <message>
        <source>Assign to %1 (%2)</source>
        <translation>Affecter à %1 (%2)</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>This player has already been heavily scouted.</source>
        <translation>Ce joueur a déjà été beaucoup observé.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Too many Foreigners on the Active Roster.</source>
        <translation>Trop d&apos;étrangers dans l&apos;effectif actif.</translation>
    </message>
    <message>
        <source>PERSONAL DETAILS</source>
        <translation>RENSEIGNEMENTS PERSONNELS</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Surnom</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>City of Birth</source>
        <translation>Ville de naissance</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationalité</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>Happiness</source>
        <translation>Satisfaction</translation>
    </message>
    <message>
        <source>Team Role</source>
        <translation>Rôle dans l&apos;équipe</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>Salaire</translation>
    </message>
    <message>
        <source>Contract Expiry</source>
        <translation>Fin du contrat</translation>
    </message>
    <message>
        <source>Waiver Eligible</source>
        <translation>Soumis au ballottage</translation>
    </message>
    <message>
        <source>FA Type</source>
        <translation>Type d&apos;autonomie</translation>
    </message>
    <message>
        <source>Pr. Team Role</source>
        <translation>Rôle promis</translation>
    </message>
    <message>
        <source>Minor Option</source>
        <translation>Option mineure</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STATUT</translation>
    </message>
    <message>
        <source>Health Status</source>
        <translation>État de santé</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Date of Injury</source>
        <translation>Date de la blessure</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Recovery Time</source>
        <translation>Indisponibilité</translation>
    </message>
    <message>
        <source>Shoots</source>
        <translation>Lance</translation>
    </message>
    <message>
        <source>Catches</source>
        <translation>Attrape</translation>
    </message>
    <message>
        <source>Retired</source>
        <translation>Retraité</translation>
    </message>
    <message>
        <source>Free Agent</source>
        <translation>Agent libre</translation>
    </message>
    <message>
        <source>, Renewed: </source>
        <translation>, prolongé : </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Unrestricted FA</source>
        <translation>Autonome sans comp.</translation>
    </message>
    <message>
        <source>Restricted FA</source>
        <translation>Autonome avec comp.</translation>
    </message>
    <message>
        <source>Career Ending</source>
        <translation>Fin de carrière</translation>
    </message>
    <message>
        <source>SET POSITION TO...</source>
        <translation>POSITION...</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>ACTION</translation>
    </message>
    <message>
        <source>Manage Transactions is set to AI!</source>
        <translation>Les transactions sont confiées à l&apos;IA !</translation>
    </message>
</context>
<context>
    <name>PlayerHistoryScreen</name>
    <message>
        <source>Picked from Waiver</source>
        <translation>Réclamé au ballottage</translation>
    </message>
    <message>
        <source>Becomes Free Agent</source>
        <translation>Devient joueur autonome</translation>
    </message>
    <message>
        <source>To Injury Reserve List</source>
        <translation>Sur la liste des blessés</translation>
    </message>
    <message>
        <source>From Injury Reserve List</source>
        <translation>Retiré de la liste des blessés</translation>
    </message>
    <message>
        <source>TRANSACTIONS</source>
        <translation>TRANSACTIONS</translation>
    </message>
    <message>
        <source>AWARDS</source>
        <translation>TROPHÉES</translation>
    </message>
    <message>
        <source>INJURIES</source>
        <translation>BLESSURES</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>League</source>
        <translation>Ligue</translation>
    </message>
    <message>
        <source>Award</source>
        <translation>Trophée</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Injury</source>
        <translation>Blessure</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Free Agent</source>
        <translation>Agent libre</translation>
    </message>
    <message>
        <source>Trade (from %1)</source>
        <translation>Échange (de %1)</translation>
    </message>
    <message>
        <source>Contract Extension</source>
        <translation>Prolongation de contrat</translation>
    </message>
    <message>
        <source>Tryout Player</source>
        <translation>Joueur à l&apos;essai</translation>
    </message>
    <message>
        <source>Old Team</source>
        <translation>Ancienne équipe</translation>
    </message>
    <message>
        <source>New Team</source>
        <translation>Nouvelle équipe</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transaction</translation>
    </message>
</context>
<context>
    <name>PlayerInfoBox</name>
    <message>
        <source>PLAYER INFO</source>
        <translation>FICHE DU JOUEUR</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>Jersey Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Birthplace</source>
        <translation>Né à</translation>
    </message>
    <message>
        <source>Shots</source>
        <translation>Tirs</translation>
    </message>
    <message>
        <source>Catches</source>
        <translation>Attrape</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Buts</translation>
    </message>
    <message>
        <source>Assists</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Victoires</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Défaites</translation>
    </message>
    <message>
        <source>Save %</source>
        <translation>% d&apos;arrêts</translation>
    </message>
</context>
<context>
    <name>PlayerInfoScreen</name>
    <message>
        <source>POSITION RATINGS</source>
        <translation>COTES PAR POSITION</translation>
    </message>
    <message>
        <source>Ability</source>
        <translation>Talent</translation>
    </message>
    <message>
        <source>Potential</source>
        <translation>Potentiel</translation>
    </message>
    <message>
        <source>RATINGS</source>
        <translation>COTES</translation>
    </message>
    <message>
        <source>No info available</source>
        <translation>Aucune info</translation>
    </message>
    <message>
        <source>SPLIT</source>
        <translation>RÉPARTITION</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>PJ</translation>
    </message>
    <message>
        <source>G</source>
        <translation>B</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>PTS</source>
        <translation>PTS</translation>
    </message>
    <message>
        <source>+/-</source>
        <translation>+/-</translation>
    </message>
    <message>
        <source>PIM</source>
        <translation>PUN</translation>
    </message>
    <message>
        <source>PPG</source>
        <translation>BAN</translation>
    </message>
    <message>
        <source>PPA</source>
        <translation>AAN</translation>
    </message>
    <message>
        <source>SHG</source>
        <translation>BDN</translation>
    </message>
    <message>
        <source>SHA</source>
        <translation>ADN</translation>
    </message>
    <message>
        <source>FO%</source>
        <translation>%MJ</translation>
    </message>
    <message>
        <source>S%</source>
        <translation>%T</translation>
    </message>
    <message>
        <source>W</source>
        <translation>V</translation>
    </message>
    <message>
        <source>L</source>
        <translation>D</translation>
    </message>
    <message>
        <source>T</source>
        <translation>N</translation>
    </message>
    <message>
        <source>MIN</source>
        <translation>MIN</translation>
    </message>
    <message>
        <source>GA</source>
        <translation>BC</translation>
    </message>
    <message>
        <source>GAA</source>
        <translation>MOY</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>TC</translation>
    </message>
    <message>
        <source>SV</source>
        <translation>ARR</translation>
    </message>
    <message>
        <source>SV%</source>
        <translation>%ARR</translation>
    </message>
    <message>
        <source>SO</source>
        <translation>BL</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>LAST 4</source>
        <translation>4 DERNIERS</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>ÉQUIPE</translation>
    </message>
    <message>
        <source>LG</source>
        <translation>LG</translation>
    </message>
    <message>
        <source>AGE</source>
        <translation>ÂGE</translation>
    </message>
    <message>
        <source>GWG</source>
        <translation>BG</translation>
    </message>
    <message>
        <source>GTG</source>
        <translation>BÉ</translation>
    </message>
    <message>
        <source>LAST 4 </source>
        <translation>4 DERNIERS </translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
</context>
<context>
    <name>PlayerListContent</name>
    <message>
        <source>Draft Info</source>
        <translation>Infos repêchage</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Contrat</translation>
    </message>
    <message>
        <source>Health Status</source>
        <translation>État de santé</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Skater Ratings</source>
        <translation>Cotes des patineurs</translation>
    </message>
    <message>
        <source>Goalie Ratings</source>
        <translation>Cotes des gardiens</translation>
    </message>
    <message>
        <source>Mental Ratings</source>
        <translation>Cotes mentales</translation>
    </message>
    <message>
        <source>Physical Ratings</source>
        <translation>Cotes physiques</translation>
    </message>
    <message>
        <source>Offensive Ratings</source>
        <translation>Cotes offensives</translation>
    </message>
    <message>
        <source>Defensive Ratings</source>
        <translation>Cotes défensives</translation>
    </message>
    <message>
        <source>Skater Stats 1</source>
        <translation>Patineurs 1</translation>
    </message>
    <message>
        <source>Skater Stats 2</source>
        <translation>Patineurs 2</translation>
    </message>
    <message>
        <source>Skater Stats 3</source>
        <translation>Patineurs 3</translation>
    </message>
    <message>
        <source>Goalie Stats</source>
        <translation>Statistiques des gardiens</translation>
    </message>
    <message>
        <source>Regular Season</source>
        <translation>Saison régulière</translation>
    </message>
    <message>
        <source>Playoffs</source>
        <translation>Séries éliminatoires</translation>
    </message>
</context>
<context>
    <name>PlayerRatingsScreen</name>
    <message>
        <source>Aggression</source>
        <translation>Agressivité</translation>
    </message>
    <message>
        <source>Bravery</source>
        <translation>Courage</translation>
    </message>
    <message>
        <source>Determination</source>
        <translation>Détermination</translation>
    </message>
    <message>
        <source>Team Player</source>
        <translation>Esprit d&apos;équipe</translation>
    </message>
    <message>
        <source>Leadership</source>
        <translation>Leadership</translation>
    </message>
    <message>
        <source>Temperament</source>
        <translation>Tempérament</translation>
    </message>
    <message>
        <source>Coachability</source>
        <translation>Réceptivité</translation>
    </message>
    <message>
        <source>Stamina</source>
        <translation>Endurance</translation>
    </message>
    <message>
        <source>Mental Toughness</source>
        <translation>Force mentale</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>Agility</source>
        <translation>Agilité</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Fighting</source>
        <translation>Combat</translation>
    </message>
    <message>
        <source>Screening</source>
        <translation>Écran devant le gardien</translation>
    </message>
    <message>
        <source>Getting Open</source>
        <translation>Démarquage</translation>
    </message>
    <message>
        <source>Passing</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>Puckhandling</source>
        <translation>Maniement de la rondelle</translation>
    </message>
    <message>
        <source>Shooting Accuracy</source>
        <translation>Précision des tirs</translation>
    </message>
    <message>
        <source>Shooting Range</source>
        <translation>Portée des tirs</translation>
    </message>
    <message>
        <source>Offensive Read</source>
        <translation>Lecture offensive</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Mise en échec</translation>
    </message>
    <message>
        <source>Faceoffs</source>
        <translation>Mises en jeu</translation>
    </message>
    <message>
        <source>Hitting</source>
        <translation>Mises en échec corporelles</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Positionnement</translation>
    </message>
    <message>
        <source>Shot Blocking</source>
        <translation>Blocage des tirs</translation>
    </message>
    <message>
        <source>Pokechecking</source>
        <translation>Harponnage</translation>
    </message>
    <message>
        <source>Defensive Read</source>
        <translation>Lecture défensive</translation>
    </message>
    <message>
        <source>Pokecheck</source>
        <translation>Harponnage</translation>
    </message>
    <message>
        <source>Blocker</source>
        <translation>Bouclier</translation>
    </message>
    <message>
        <source>Glove</source>
        <translation>Mitaine</translation>
    </message>
    <message>
        <source>Rebound</source>
        <translation>Retours</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Récupération</translation>
    </message>
    <message>
        <source>Low Shots</source>
        <translation>Tirs bas</translation>
    </message>
    <message>
        <source>Skating</source>
        <translation>Patinage</translation>
    </message>
    <message>
        <source>Reflexes</source>
        <translation>Réflexes</translation>
    </message>
    <message>
        <source>MENTAL RATINGS</source>
        <translation>COTES MENTALES</translation>
    </message>
    <message>
        <source>GOALIE RATINGS</source>
        <translation>COTES DU GARDIEN</translation>
    </message>
    <message>
        <source>PHYSICAL RATINGS</source>
        <translation>COTES PHYSIQUES</translation>
    </message>
    <message>
        <source>OFFENSIVE RATINGS</source>
        <translation>COTES OFFENSIVES</translation>
    </message>
    <message>
        <source>DEFENSIVE RATINGS</source>
        <translation>COTES DÉFENSIVES</translation>
    </message>
    <message>
        <source>POSITIONS</source>
        <translation>POSITIONS</translation>
    </message>
    <message>
        <source>Left Wing</source>
        <translation>Ailier gauche</translation>
    </message>
    <message>
        <source>Ability</source>
        <translation>Talent</translation>
    </message>
    <message>
        <source>Potential</source>
        <translation>Potentiel</translation>
    </message>
</context>
<context>
    <name>PlayerScoutingScreen</name>
    <message>
        <source>PERSONALITY</source>
        <translation>PERSONNALITÉ</translation>
    </message>
    <message>
        <source>STRENGTHS</source>
        <translation>FORCES</translation>
    </message>
    <message>
        <source>WEAKNESSES</source>
        <translation>FAIBLESSES</translation>
    </message>
    <message>
        <source>ABILITY</source>
        <translation>TALENT</translation>
    </message>
    <message>
        <source>POTENTIAL</source>
        <translation>POTENTIEL</translation>
    </message>
    <message>
        <source>CURRENT ROLE</source>
        <translation>RÔLE ACTUEL</translation>
    </message>
    <message>
        <source>REPORT INFO</source>
        <translation>INFOS DU RAPPORT</translation>
    </message>
    <message>
        <source>No Info Available</source>
        <translation>Aucune information disponible</translation>
    </message>
</context>
<context>
    <name>PlayerSeasonstatsScreen</name>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>PJ</translation>
    </message>
    <message>
        <source>G</source>
        <translation>B</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>PTS</source>
        <translation>PTS</translation>
    </message>
    <message>
        <source>+/-</source>
        <translation>+/-</translation>
    </message>
    <message>
        <source>PIM</source>
        <translation>PUN</translation>
    </message>
    <message>
        <source>PPG</source>
        <translation>BAN</translation>
    </message>
    <message>
        <source>PPA</source>
        <translation>AAN</translation>
    </message>
    <message>
        <source>SHG</source>
        <translation>BDN</translation>
    </message>
    <message>
        <source>SHA</source>
        <translation>ADN</translation>
    </message>
    <message>
        <source>GvA</source>
        <translation>REV</translation>
    </message>
    <message>
        <source>TkA</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>FO</source>
        <translation>MJ</translation>
    </message>
    <message>
        <source>FO%</source>
        <translation>%MJ</translation>
    </message>
    <message>
        <source>S</source>
        <translation>T</translation>
    </message>
    <message>
        <source>S%</source>
        <translation>%T</translation>
    </message>
    <message>
        <source>SB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>SHIFT</source>
        <translation>PRÉS.</translation>
    </message>
    <message>
        <source>HITS</source>
        <translation>MISES EN ÉCHEC</translation>
    </message>
    <message>
        <source>F</source>
        <translation>BAG</translation>
    </message>
    <message>
        <source>FW</source>
        <translation>BAGG</translation>
    </message>
    <message>
        <source>FG</source>
        <translation>PB</translation>
    </message>
    <message>
        <source>GWG</source>
        <translation>BG</translation>
    </message>
    <message>
        <source>SOG</source>
        <translation>BTB</translation>
    </message>
    <message>
        <source>GT ES</source>
        <translation>TG ÉG</translation>
    </message>
    <message>
        <source>GT PP</source>
        <translation>TG AN</translation>
    </message>
    <message>
        <source>GT SH</source>
        <translation>TG DN</translation>
    </message>
    <message>
        <source>ATOI</source>
        <translation>TG MOY</translation>
    </message>
    <message>
        <source>PDO</source>
        <translation>PDO</translation>
    </message>
    <message>
        <source>Cor. ON</source>
        <translation>Cor. SUR</translation>
    </message>
    <message>
        <source>Cor. OFF</source>
        <translation>Cor. HORS</translation>
    </message>
    <message>
        <source>Cor. Rel.</source>
        <translation>Cor. rel.</translation>
    </message>
    <message>
        <source>Fen. ON</source>
        <translation>Fen. SUR</translation>
    </message>
    <message>
        <source>Fen. OFF</source>
        <translation>Fen. HORS</translation>
    </message>
    <message>
        <source>Fen. Rel.</source>
        <translation>Fen. rel.</translation>
    </message>
    <message>
        <source>GF60</source>
        <translation>BP60</translation>
    </message>
    <message>
        <source>GA60</source>
        <translation>BC60</translation>
    </message>
    <message>
        <source>SF60</source>
        <translation>TP60</translation>
    </message>
    <message>
        <source>SA60</source>
        <translation>TC60</translation>
    </message>
    <message>
        <source>W</source>
        <translation>V</translation>
    </message>
    <message>
        <source>L</source>
        <translation>D</translation>
    </message>
    <message>
        <source>OT</source>
        <translation>DP</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>TC</translation>
    </message>
    <message>
        <source>GA</source>
        <translation>BC</translation>
    </message>
    <message>
        <source>GAA</source>
        <translation>MOY</translation>
    </message>
    <message>
        <source>SO</source>
        <translation>BL</translation>
    </message>
    <message>
        <source>Sv</source>
        <translation>Arr</translation>
    </message>
    <message>
        <source>Sv%</source>
        <translation>%arr</translation>
    </message>
    <message>
        <source>MIN</source>
        <translation>MIN</translation>
    </message>
    <message>
        <source>SPLIT</source>
        <translation>RÉPARTITION</translation>
    </message>
</context>
<context>
    <name>PlayerStatsBox</name>
    <message>
        <source>PLAYER STATS</source>
        <translation>STATS DES JOUEURS</translation>
    </message>
    <message>
        <source>Skater Stats 1</source>
        <translation>Patineurs 1</translation>
    </message>
    <message>
        <source>Skater Stats 2</source>
        <translation>Patineurs 2</translation>
    </message>
    <message>
        <source>Goalie Stats</source>
        <translation>Statistiques des gardiens</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>SF</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>G</source>
        <translation>B</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>+/-</source>
        <translation>+/-</translation>
    </message>
    <message>
        <source>S</source>
        <translation>T</translation>
    </message>
    <message>
        <source>SM</source>
        <translation>TR</translation>
    </message>
    <message>
        <source>SB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>PIM</source>
        <translation>PUN</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Mises en échec</translation>
    </message>
    <message>
        <source>TkA</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>GvA</source>
        <translation>REV</translation>
    </message>
    <message>
        <source>SHF</source>
        <translation>PRÉ</translation>
    </message>
    <message>
        <source>TOT</source>
        <translation>TOT</translation>
    </message>
    <message>
        <source>PP</source>
        <translation>AN</translation>
    </message>
    <message>
        <source>SH</source>
        <translation>DN</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>ÉG</translation>
    </message>
    <message>
        <source>FOW</source>
        <translation>MJG</translation>
    </message>
    <message>
        <source>FOL</source>
        <translation>MJP</translation>
    </message>
    <message>
        <source>FO%</source>
        <translation>%MJ</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>TC</translation>
    </message>
    <message>
        <source>GA</source>
        <translation>BC</translation>
    </message>
    <message>
        <source>SV</source>
        <translation>ARR</translation>
    </message>
    <message>
        <source>SV%</source>
        <translation>%ARR</translation>
    </message>
    <message>
        <source>TOI</source>
        <translation>TG</translation>
    </message>
</context>
<context>
    <name>PlayerTable</name>
    <message>
        <source>%1 against the cap while he plays for %2</source>
        <translation>%1 sur le plafond tant qu’il joue pour %2</translation>
    </message>
    <message>
        <source>%1 (%2 left)</source>
        <translation>%1 (reste %2)</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>ST.</source>
        <translation>ST.</translation>
    </message>
    <message>
        <source>NAT</source>
        <translation>NAT</translation>
    </message>
    <message>
        <source>HAP</source>
        <translation>BON</translation>
    </message>
    <message>
        <source>AGE</source>
        <translation>ÂGE</translation>
    </message>
    <message>
        <source>FIT.</source>
        <translation>FOR.</translation>
    </message>
    <message>
        <source>NR</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>TRAINING</source>
        <translation>ENTRAÎN.</translation>
    </message>
    <message>
        <source>CON.</source>
        <translation>CTR.</translation>
    </message>
    <message>
        <source>LENGTH</source>
        <translation>DURÉE</translation>
    </message>
    <message>
        <source>CAPHIT</source>
        <translation>IMPACT</translation>
    </message>
    <message>
        <source>SALARY</source>
        <translation>SALAIRE</translation>
    </message>
    <message>
        <source>WAIV</source>
        <translation>BALL</translation>
    </message>
    <message>
        <source>ABILITY</source>
        <translation>TALENT</translation>
    </message>
    <message>
        <source>POTENTIAL</source>
        <translation>POTENTIEL</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OffMen</source>
        <translation>MenOff</translation>
    </message>
    <message>
        <source>OffSki</source>
        <translation>HabOff</translation>
    </message>
    <message>
        <source>DefMen</source>
        <translation>MenDéf</translation>
    </message>
    <message>
        <source>DefSki</source>
        <translation>HabDéf</translation>
    </message>
    <message>
        <source>PhyNSka</source>
        <translation>PhyHP</translation>
    </message>
    <message>
        <source>PhySka</source>
        <translation>PhyP</translation>
    </message>
    <message>
        <source>MenOn</source>
        <translation>MenOn</translation>
    </message>
    <message>
        <source>MenOff</source>
        <translation>MenOff</translation>
    </message>
    <message>
        <source>GoaMen</source>
        <translation>GarMen</translation>
    </message>
    <message>
        <source>GoaSki</source>
        <translation>GarHab</translation>
    </message>
    <message>
        <source>U</source>
        <translation>M</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>T</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>ÉQUIPE</translation>
    </message>
    <message>
        <source>PREFERENCE</source>
        <translation>PRÉFÉRENCE</translation>
    </message>
    <message>
        <source>SIGNING DEADLINE</source>
        <translation>DATE LIMITE</translation>
    </message>
    <message>
        <source>PICK</source>
        <translation>CHOIX</translation>
    </message>
    <message>
        <source>Free Agent</source>
        <translation>Agent libre</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>LST</translation>
    </message>
    <message>
        <source>HEIGHT</source>
        <translation>TAILLE</translation>
    </message>
    <message>
        <source>WEIGHT</source>
        <translation>POIDS</translation>
    </message>
    <message>
        <source>LEAGUE</source>
        <translation>LIGUE</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>JOUEUR</translation>
    </message>
    <message>
        <source>FROM-TO</source>
        <translation>DE-À</translation>
    </message>
    <message>
        <source>AVR</source>
        <translation>MOY</translation>
    </message>
    <message>
        <source>ROUND</source>
        <translation>RONDE</translation>
    </message>
    <message>
        <source>NATION</source>
        <translation>PAYS</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>PJ</translation>
    </message>
    <message>
        <source>DRAFTED FROM</source>
        <translation>REPÊCHÉ DE</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>FOR</translation>
    </message>
    <message>
        <source>ABI</source>
        <translation>TAL</translation>
    </message>
    <message>
        <source>POT</source>
        <translation>POT</translation>
    </message>
    <message>
        <source>SKA</source>
        <translation>PAT</translation>
    </message>
    <message>
        <source>SHO</source>
        <translation>TIR</translation>
    </message>
    <message>
        <source>PUC</source>
        <translation>MAN</translation>
    </message>
    <message>
        <source>PLA</source>
        <translation>JEU</translation>
    </message>
    <message>
        <source>DEF</source>
        <translation>DÉF</translation>
    </message>
    <message>
        <source>FAC</source>
        <translation>MJ</translation>
    </message>
    <message>
        <source>PHY</source>
        <translation>PHY</translation>
    </message>
    <message>
        <source>FIG</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>CON</source>
        <translation>CON</translation>
    </message>
    <message>
        <source>CHA</source>
        <translation>CAR</translation>
    </message>
    <message>
        <source>HOS</source>
        <translation>SEN</translation>
    </message>
    <message>
        <source>GSKA</source>
        <translation>GPAT</translation>
    </message>
    <message>
        <source>GTEC</source>
        <translation>GTEC</translation>
    </message>
    <message>
        <source>GPOS</source>
        <translation>GPOS</translation>
    </message>
    <message>
        <source>GREF</source>
        <translation>GRÉF</translation>
    </message>
    <message>
        <source>GREB</source>
        <translation>GRET</translation>
    </message>
    <message>
        <source>GHIS</source>
        <translation>GTHA</translation>
    </message>
    <message>
        <source>GLOS</source>
        <translation>GTBA</translation>
    </message>
    <message>
        <source>GCON</source>
        <translation>GCON</translation>
    </message>
    <message>
        <source>GCHA</source>
        <translation>GCAR</translation>
    </message>
    <message>
        <source>AGG</source>
        <translation>AGR</translation>
    </message>
    <message>
        <source>BRA</source>
        <translation>COU</translation>
    </message>
    <message>
        <source>DET</source>
        <translation>DÉT</translation>
    </message>
    <message>
        <source>TPL</source>
        <translation>ÉQU</translation>
    </message>
    <message>
        <source>LEA</source>
        <translation>LEA</translation>
    </message>
    <message>
        <source>TEM</source>
        <translation>TEM</translation>
    </message>
    <message>
        <source>COA</source>
        <translation>RÉC</translation>
    </message>
    <message>
        <source>GMEN</source>
        <translation>GMEN</translation>
    </message>
    <message>
        <source>GSTA</source>
        <translation>GEND</translation>
    </message>
    <message>
        <source>ACC</source>
        <translation>ACC</translation>
    </message>
    <message>
        <source>AGI</source>
        <translation>AGI</translation>
    </message>
    <message>
        <source>BAL</source>
        <translation>ÉQL</translation>
    </message>
    <message>
        <source>SPE</source>
        <translation>VIT</translation>
    </message>
    <message>
        <source>STA</source>
        <translation>END</translation>
    </message>
    <message>
        <source>STR</source>
        <translation>FOR</translation>
    </message>
    <message>
        <source>SCR</source>
        <translation>ÉCR</translation>
    </message>
    <message>
        <source>GOP</source>
        <translation>DÉM</translation>
    </message>
    <message>
        <source>PAS</source>
        <translation>PAS</translation>
    </message>
    <message>
        <source>SAC</source>
        <translation>PRÉ</translation>
    </message>
    <message>
        <source>SRA</source>
        <translation>POR</translation>
    </message>
    <message>
        <source>ORE</source>
        <translation>LOF</translation>
    </message>
    <message>
        <source>CHE</source>
        <translation>ÉCH</translation>
    </message>
    <message>
        <source>HIT</source>
        <translation>COR</translation>
    </message>
    <message>
        <source>SBL</source>
        <translation>BLO</translation>
    </message>
    <message>
        <source>PCH</source>
        <translation>HAR</translation>
    </message>
    <message>
        <source>DRE</source>
        <translation>LDÉ</translation>
    </message>
    <message>
        <source>DAYS</source>
        <translation>JOURS</translation>
    </message>
    <message>
        <source>DTD%</source>
        <translation>%QQ</translation>
    </message>
    <message>
        <source>INJURY</source>
        <translation>BLESSURE</translation>
    </message>
    <message>
        <source>BODY PART</source>
        <translation>PARTIE DU CORPS</translation>
    </message>
    <message>
        <source>MIN DAYS</source>
        <translation>JOURS MIN.</translation>
    </message>
    <message>
        <source>MAX DAYS</source>
        <translation>JOURS MAX.</translation>
    </message>
    <message>
        <source>CTR</source>
        <translation>CPT</translation>
    </message>
    <message>
        <source>CONTR. TO</source>
        <translation>SOUS CONTRAT</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>PR. ROLE</source>
        <translation>RÔLE PR.</translation>
    </message>
    <message>
        <source>TERM. CL.</source>
        <translation>CL. RÉS.</translation>
    </message>
    <message>
        <source>NTC</source>
        <translation>CNÉ</translation>
    </message>
    <message>
        <source>NMC</source>
        <translation>CNM</translation>
    </message>
    <message>
        <source>MINOR OPT.</source>
        <translation>OPT. MIN.</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>VALEUR</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Round %1, Pick %2, Overall: %3, Year: %4</source>
        <translation>Ronde %1, choix %2, au total : %3, année : %4</translation>
    </message>
    <message>
        <source>G</source>
        <translation>B</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>PTS</source>
        <translation>PTS</translation>
    </message>
    <message>
        <source>PIM</source>
        <translation>PUN</translation>
    </message>
    <message>
        <source>+/-</source>
        <translation>+/-</translation>
    </message>
    <message>
        <source>PP G</source>
        <translation>AN B</translation>
    </message>
    <message>
        <source>PP A</source>
        <translation>AN A</translation>
    </message>
    <message>
        <source>SH G</source>
        <translation>DN B</translation>
    </message>
    <message>
        <source>SH A</source>
        <translation>DN A</translation>
    </message>
    <message>
        <source>GWG</source>
        <translation>BG</translation>
    </message>
    <message>
        <source>SOG</source>
        <translation>BTB</translation>
    </message>
    <message>
        <source>FO</source>
        <translation>MJ</translation>
    </message>
    <message>
        <source>FO W</source>
        <translation>MJ G</translation>
    </message>
    <message>
        <source>FG</source>
        <translation>PB</translation>
    </message>
    <message>
        <source>H</source>
        <translation>ME</translation>
    </message>
    <message>
        <source>GvA</source>
        <translation>REV</translation>
    </message>
    <message>
        <source>TkA</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>SB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>MIN</source>
        <translation>MIN</translation>
    </message>
    <message>
        <source>W</source>
        <translation>V</translation>
    </message>
    <message>
        <source>L</source>
        <translation>D</translation>
    </message>
    <message>
        <source>T/OL</source>
        <translation>N/DP</translation>
    </message>
    <message>
        <source>ENG</source>
        <translation>BFD</translation>
    </message>
    <message>
        <source>SO</source>
        <translation>BL</translation>
    </message>
    <message>
        <source>GA</source>
        <translation>BC</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>TC</translation>
    </message>
    <message>
        <source>GAA</source>
        <translation>MOY</translation>
    </message>
    <message>
        <source>SV%</source>
        <translation>%ARR</translation>
    </message>
    <message>
        <source>P</source>
        <translation>PTS</translation>
    </message>
    <message>
        <source>HITS</source>
        <translation>MISES EN ÉCHEC</translation>
    </message>
    <message>
        <source>OT</source>
        <translation>DP</translation>
    </message>
    <message>
        <source>PPG</source>
        <translation>BAN</translation>
    </message>
    <message>
        <source>PPA</source>
        <translation>AAN</translation>
    </message>
    <message>
        <source>SHG</source>
        <translation>BDN</translation>
    </message>
    <message>
        <source>SHA</source>
        <translation>ADN</translation>
    </message>
    <message>
        <source>FO%</source>
        <translation>%MJ</translation>
    </message>
    <message>
        <source>S</source>
        <translation>T</translation>
    </message>
    <message>
        <source>S%</source>
        <translation>%T</translation>
    </message>
    <message>
        <source>SHIFTS</source>
        <translation>PRÉSENCES</translation>
    </message>
    <message>
        <source>F</source>
        <translation>BAG</translation>
    </message>
    <message>
        <source>FW</source>
        <translation>BAGG</translation>
    </message>
    <message>
        <source>TOIES</source>
        <translation>TG ÉG</translation>
    </message>
    <message>
        <source>TOIPP</source>
        <translation>TG AN</translation>
    </message>
    <message>
        <source>TOISH</source>
        <translation>TG DN</translation>
    </message>
    <message>
        <source>ATOI</source>
        <translation>TG MOY</translation>
    </message>
    <message>
        <source>PMIN</source>
        <translation>PMIN</translation>
    </message>
    <message>
        <source>PMAJ</source>
        <translation>PMAJ</translation>
    </message>
    <message>
        <source>PMIS</source>
        <translation>PINC</translation>
    </message>
    <message>
        <source>PGAM</source>
        <translation>PEXP</translation>
    </message>
    <message>
        <source>EGA</source>
        <translation>BFDA</translation>
    </message>
    <message>
        <source>SV</source>
        <translation>ARR</translation>
    </message>
    <message>
        <source>TOI</source>
        <translation>TG</translation>
    </message>
    <message>
        <source>GPAS</source>
        <translation>GPAS</translation>
    </message>
    <message>
        <source>GPOK</source>
        <translation>GHAR</translation>
    </message>
    <message>
        <source>GBLO</source>
        <translation>GBOU</translation>
    </message>
    <message>
        <source>GGLO</source>
        <translation>GMIT</translation>
    </message>
    <message>
        <source>GREC</source>
        <translation>GRÉC</translation>
    </message>
    <message>
        <source>GPUC</source>
        <translation>GMAN</translation>
    </message>
    <message>
        <source>GLSH</source>
        <translation>GTBS</translation>
    </message>
</context>
<context>
    <name>PossibleFreeAgentsScreen</name>
    <message>
        <source>FILTER</source>
        <translation>FILTRE</translation>
    </message>
    <message>
        <source>Number of players: %1 / -</source>
        <translation>Nombre de joueurs : %1 / -</translation>
    </message>
    <message>
        <source>Offer New Contract</source>
        <translation>Proposer un nouveau contrat</translation>
    </message>
    <message>
        <source>Match Offer Sheet</source>
        <translation>Égaler l&apos;offre hostile</translation>
    </message>
    <message>
        <source>Remove From Shortlist</source>
        <translation>Retirer de la liste de suivi</translation>
    </message>
    <message>
        <source>Add To Shortlist</source>
        <translation>Ajouter à la liste de suivi</translation>
    </message>
</context>
<context>
    <name>PostGamePopup</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Game Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Player Stats</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Game Stats</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Play by Play</source>
        <translation>Déroulement</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Please Wait ...</source>
        <translation>Patientez…</translation>
    </message>
</context>
<context>
    <name>ProtectPlayersScreen</name>
    <message>
        <source>  -  Please protect one additional player!</source>
        <translation>  -  Veuillez protéger un joueur de plus !</translation>
    </message>
    <message>
        <source>Protect Player</source>
        <translation>Protéger le joueur</translation>
    </message>
    <message>
        <source>Unprotect Player</source>
        <translation>Retirer la protection</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>PROTECTED PLAYER: %1 / %2</source>
        <translation>JOUEURS PROTÉGÉS : %1 / %2</translation>
    </message>
    <message>
        <source>PROTECTED GOALIES: %1 / %2  -  PROTECTED SKATER: %3 / %4 </source>
        <translation>GARDIENS PROTÉGÉS : %1 / %2  -  PATINEURS PROTÉGÉS : %3 / %4 </translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Tweet</source>
        <translation>Tweet</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>quit the program</source>
        <translation>quitter le programme</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Release %1 and pay %2.</source>
        <translation>Libérer %1 et payer %2.</translation>
    </message>
    <message>
        <source>Hire a new Head Coach</source>
        <translation>Embaucher un nouvel entraîneur-chef</translation>
    </message>
    <message>
        <source>Hire %1 with a yearly salary of %2 </source>
        <translation>Embaucher %1 pour un salaire annuel de %2 </translation>
    </message>
    <message>
        <source>and release %1 and pay a compensation of %2 </source>
        <translation>et libérer %1 contre une indemnité de %2 </translation>
    </message>
    <message>
        <source>Release your Head Coach</source>
        <translation>Congédier votre entraîneur-chef</translation>
    </message>
    <message>
        <source>Hire a new Scout</source>
        <translation>Embaucher un nouveau dépisteur</translation>
    </message>
    <message>
        <source>Hire %1 as scout (Yearly Salary: %2).</source>
        <translation>Embaucher %1 comme dépisteur (salaire annuel : %2).</translation>
    </message>
    <message>
        <source>Release a Scout</source>
        <translation>Congédier un dépisteur</translation>
    </message>
    <message>
        <source>Hire a new Assistant Coach</source>
        <translation>Embaucher un nouvel entraîneur adjoint</translation>
    </message>
    <message>
        <source>Hire %1 as assistant coach (Yearly Salary: %2).</source>
        <translation>Embaucher %1 comme entraîneur adjoint (salaire annuel : %2).</translation>
    </message>
    <message>
        <source>Release an Assistant Coach</source>
        <translation>Congédier un entraîneur adjoint</translation>
    </message>
    <message>
        <source>Resign?</source>
        <translation>Démissionner ?</translation>
    </message>
    <message>
        <source>Do you want to resign from your current team?</source>
        <translation>Voulez-vous démissionner de votre équipe ?</translation>
    </message>
    <message>
        <source>This competition no longer exists.</source>
        <translation>Cette compétition n&apos;existe plus.</translation>
    </message>
    <message>
        <source>Delete Tournament?</source>
        <translation>Supprimer le tournoi ?</translation>
    </message>
    <message>
        <source>Pick Player?</source>
        <translation>Repêcher ce joueur ?</translation>
    </message>
    <message>
        <source>%1 demands a yearly salary of %2.</source>
        <translation>%1 exige un salaire annuel de %2.</translation>
    </message>
    <message>
        <source>Do you want to pick %1?</source>
        <translation>Voulez-vous repêcher %1 ?</translation>
    </message>
    <message>
        <source>Protect Player?</source>
        <translation>Protéger ce joueur ?</translation>
    </message>
    <message>
        <source>Do you want to protect %1?</source>
        <translation>Voulez-vous protéger %1 ?</translation>
    </message>
    <message>
        <source>Delete Save?</source>
        <translation>Supprimer la sauvegarde ?</translation>
    </message>
    <message>
        <source>Do you want to delete this Saved Game?</source>
        <translation>Voulez-vous supprimer cette partie sauvegardée ?</translation>
    </message>
    <message>
        <source>Finish Game?</source>
        <translation>Terminer le match ?</translation>
    </message>
    <message>
        <source>Are you sure you want to sim to the end of the game?</source>
        <translation>Voulez-vous vraiment simuler le match jusqu&apos;à la fin ?</translation>
    </message>
    <message>
        <source>Not enough money!</source>
        <translation>Pas assez d&apos;argent !</translation>
    </message>
    <message>
        <source>Do you really want to delete the %1?</source>
        <translation>Voulez-vous vraiment supprimer %1 ?</translation>
    </message>
</context>
<context>
    <name>QuickstartGame</name>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>The quick-start set was not found.</source>
        <translation>L&apos;ensemble de démarrage rapide est introuvable.</translation>
    </message>
    <message>
        <source>Setup Text Engine ...</source>
        <translation>Préparation des textes…</translation>
    </message>
    <message>
        <source>Load Data ...</source>
        <translation>Chargement des données…</translation>
    </message>
    <message>
        <source>Invalid Database Version!</source>
        <translation>Version de base invalide !</translation>
    </message>
</context>
<context>
    <name>RatingLines</name>
    <message>
        <source>Goalie *</source>
        <translation>Gardien *</translation>
    </message>
    <message>
        <source>Goalie</source>
        <translation>Gardien</translation>
    </message>
    <message>
        <source>Left Defense *</source>
        <translation>Défense gauche *</translation>
    </message>
    <message>
        <source>Left Defense</source>
        <translation>Défenseur gauche</translation>
    </message>
    <message>
        <source>Right Defense *</source>
        <translation>Défense droite *</translation>
    </message>
    <message>
        <source>Right Defense</source>
        <translation>Défenseur droit</translation>
    </message>
    <message>
        <source>Left Wing *</source>
        <translation>Ailier gauche *</translation>
    </message>
    <message>
        <source>Left wing</source>
        <translation>Ailier gauche</translation>
    </message>
    <message>
        <source>Center *</source>
        <translation>Centre *</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right Wing *</source>
        <translation>Ailier droit *</translation>
    </message>
    <message>
        <source>Right Wing</source>
        <translation>Ailier droit</translation>
    </message>
    <message>
        <source>OFFENSIVE RATINGS</source>
        <translation>COTES OFFENSIVES</translation>
    </message>
    <message>
        <source>DEFENSIVE RATINGS</source>
        <translation>COTES DÉFENSIVES</translation>
    </message>
    <message>
        <source>OTHER RATINGS</source>
        <translation>AUTRES COTES</translation>
    </message>
    <message>
        <source>GOALIE RATINGS 1</source>
        <translation>COTES DU GARDIEN 1</translation>
    </message>
    <message>
        <source>GOALIE RATINGS 2</source>
        <translation>COTES DU GARDIEN 2</translation>
    </message>
    <message>
        <source>Skating</source>
        <translation>Patinage</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Tir</translation>
    </message>
    <message>
        <source>Puckhandling</source>
        <translation>Maniement de la rondelle</translation>
    </message>
    <message>
        <source>Playmaking</source>
        <translation>Construction du jeu</translation>
    </message>
    <message>
        <source>Defending</source>
        <translation>Défense</translation>
    </message>
    <message>
        <source>Faceoffs</source>
        <translation>Mises en jeu</translation>
    </message>
    <message>
        <source>Physicality</source>
        <translation>Jeu physique</translation>
    </message>
    <message>
        <source>Fighting</source>
        <translation>Combat</translation>
    </message>
    <message>
        <source>Conditioning</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Caractère</translation>
    </message>
    <message>
        <source>Hockey Sense</source>
        <translation>Sens du hockey</translation>
    </message>
    <message>
        <source>Technique</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Positionnement</translation>
    </message>
    <message>
        <source>Reflexes</source>
        <translation>Réflexes</translation>
    </message>
    <message>
        <source>Rebounds</source>
        <translation>Retours</translation>
    </message>
    <message>
        <source>High Shots</source>
        <translation>Tirs hauts</translation>
    </message>
    <message>
        <source>Low Shots</source>
        <translation>Tirs bas</translation>
    </message>
</context>
<context>
    <name>RemovePlayersScreen</name>
    <message>
        <source>Your roster is correct.</source>
        <translation>Votre effectif est conforme.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Number of players: %1 / %2 -   Salary: %3  ( Salary Cap: %4 / Floor: %5 )</source>
        <translation>Nombre de joueurs : %1 / %2 -   Salaires : %3  ( plafond : %4 / plancher : %5 )</translation>
    </message>
    <message>
        <source>Number of players: %1 -   Salary: %2  ( Salary Cap: %3 / Floor: %4)</source>
        <translation>Nombre de joueurs : %1 -   Salaires : %2  ( plafond : %3 / plancher : %4)</translation>
    </message>
    <message>
        <source>Release Player</source>
        <translation>Libérer le joueur</translation>
    </message>
    <message>
        <source>RELEASE: </source>
        <translation>LIBÉRER : </translation>
    </message>
    <message>
        <source>%1 foreigners</source>
        <translation>%1 étrangers</translation>
    </message>
    <message>
        <source>%1 players</source>
        <translation>%1 joueurs</translation>
    </message>
    <message>
        <source>RELEASE: %1 players (%2 foreigners)</source>
        <translation>LIBÉRER : %1 joueurs (%2 étrangers)</translation>
    </message>
</context>
<context>
    <name>RosterLimitDialog</name>
    <message>
        <source>Attention!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>Move not possible!</source>
        <translation>Mouvement impossible !</translation>
    </message>
    <message>
        <source>%1 picked from %2</source>
        <translation>%1 réclamé au ballottage par %2</translation>
    </message>
    <message>
        <source>No other team is interested in %1</source>
        <translation>Aucune autre équipe ne s&apos;intéresse à %1</translation>
    </message>
    <message>
        <source>%1 has the wrong age!</source>
        <translation>%1 n&apos;a pas le bon âge !</translation>
    </message>
    <message>
        <source>%1 is too old!</source>
        <translation>%1 est trop âgé !</translation>
    </message>
    <message>
        <source>%1 is too young!</source>
        <translation>%1 est trop jeune !</translation>
    </message>
    <message>
        <source>It&apos;s only possible to release a player during the offseason!</source>
        <translation>On ne peut libérer un joueur que pendant l&apos;intersaison !</translation>
    </message>
    <message>
        <source>Place %1 on unconditional waivers?</source>
        <translation>Placer %1 au ballottage sans condition ?</translation>
    </message>
    <message>
        <source>Release %1 and pay %2?</source>
        <translation>Libérer %1 et payer %2 ?</translation>
    </message>
    <message>
        <source>Move %1 to the Active Roster?</source>
        <translation>Placer %1 dans l&apos;alignement actif ?</translation>
    </message>
    <message>
        <source>%1 has to return to %2!</source>
        <translation>%1 doit retourner chez %2 !</translation>
    </message>
    <message>
        <source>reserve list</source>
        <translation>liste de réserve</translation>
    </message>
    <message>
        <source>Move %1 to the Injury List?</source>
        <translation>Placer %1 sur la liste des blessés ?</translation>
    </message>
    <message>
        <source>An emergency callup is possible!</source>
        <translation>Un rappel d&apos;urgence est possible !</translation>
    </message>
    <message>
        <source>%1 has cleared waivers. Release him and pay %2 for the next %3 year(s)?</source>
        <translation>%1 est passé au ballottage sans être réclamé. Le libérer et payer %2 pendant %3 an(s) ?</translation>
    </message>
    <message>
        <source>The %1 don&apos;t want to trade %2</source>
        <translation>%1 ne veulent pas échanger %2</translation>
    </message>
    <message>
        <source>The Active Roster is full!</source>
        <translation>L&apos;alignement actif est complet !</translation>
    </message>
    <message>
        <source>%1 has to stay on the Injury List %2 days longer!</source>
        <translation>%1 doit rester encore %2 jours sur la liste des blessés !</translation>
    </message>
    <message>
        <source>Move %1 to %2?</source>
        <translation>Envoyer %1 chez %2 ?</translation>
    </message>
    <message>
        <source>Place %1 on waivers?</source>
        <translation>Placer %1 au ballottage ?</translation>
    </message>
    <message>
        <source>Salary Cap exceeded!</source>
        <translation>Plafond salarial dépassé !</translation>
    </message>
    <message>
        <source>Place %1 on Trade List?</source>
        <translation>Placer %1 sur la liste d&apos;échange ?</translation>
    </message>
    <message>
        <source>Remove %1 from Trade List?</source>
        <translation>Retirer %1 de la liste d&apos;échange ?</translation>
    </message>
    <message>
        <source>%1 players are already dressed!</source>
        <translation>%1 joueurs sont déjà en uniforme !</translation>
    </message>
    <message>
        <source>%1 foreigners are already dressed!</source>
        <translation>%1 étrangers sont déjà en uniforme !</translation>
    </message>
    <message>
        <source>%1 is not injured!</source>
        <translation>%1 n&apos;est pas blessé !</translation>
    </message>
    <message>
        <source>Move %1 to the Reserve List?</source>
        <translation>Placer %1 sur la liste de réserve ?</translation>
    </message>
    <message>
        <source>%1 players are already protected!</source>
        <translation>%1 joueurs sont déjà protégés !</translation>
    </message>
    <message>
        <source>Lapse the rights to %1?</source>
        <translation>Renoncer aux droits de %1 ?</translation>
    </message>
    <message>
        <source>%1 foreigners are already on the roster!</source>
        <translation>%1 étrangers sont déjà dans l&apos;effectif !</translation>
    </message>
    <message>
        <source>%1 has no Minor Option!</source>
        <translation>%1 n&apos;a pas d&apos;option mineure !</translation>
    </message>
    <message>
        <source>Move not possible. You have picked %1 from waivers!</source>
        <translation>Mouvement impossible. Vous avez réclamé %1 au ballottage !</translation>
    </message>
    <message>
        <source>Do you want to offer %1 to the other waiver teams!</source>
        <translation>Voulez-vous proposer %1 aux autres équipes au ballottage ?</translation>
    </message>
    <message>
        <source>Move not possible. %1 has a No Movement Clause!</source>
        <translation>Mouvement impossible. %1 a une clause de non-mouvement !</translation>
    </message>
    <message>
        <source>Move not possible. %1 has a No Trade Clause!</source>
        <translation>Mouvement impossible. %1 a une clause de non-échange !</translation>
    </message>
    <message>
        <source>Move %1 to %2 (Emergency Call Up)?</source>
        <translation>Envoyer %1 chez %2 (rappel d&apos;urgence) ?</translation>
    </message>
    <message>
        <source>The Cap hit will be reduced by %1</source>
        <translation>L&apos;impact sur le plafond salarial baisse de %1</translation>
    </message>
    <message>
        <source>The Cap hit will be increased by %1</source>
        <translation>L&apos;impact sur le plafond salarial augmente de %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>RosterScreen</name>
    <message>
        <source>LINEUP</source>
        <translation>TRIOS</translation>
    </message>
    <message>
        <source>TACTICS</source>
        <translation>TACTIQUE</translation>
    </message>
    <message>
        <source>ACTIVE ROSTER</source>
        <translation>EFFECTIF ACTIF</translation>
    </message>
    <message>
        <source>CONTRACT MAX</source>
        <translation>MAX. CONTR.</translation>
    </message>
    <message>
        <source>PROTECTED LIST</source>
        <translation>LISTE DES PROTÉGÉS</translation>
    </message>
    <message>
        <source>INJURY LIST</source>
        <translation>BLESSÉS</translation>
    </message>
    <message>
        <source>WAIVER</source>
        <translation>BALLOTAGE</translation>
    </message>
    <message>
        <source>FREE AGENTS</source>
        <translation>AGENTS LIBRES</translation>
    </message>
    <message>
        <source>TRADE BLOCK</source>
        <translation>ÉCHANGES</translation>
    </message>
    <message>
        <source>SHORT LIST</source>
        <translation>SUIVIS</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTRE</translation>
    </message>
    <message>
        <source>Number of players: %1 / %2 (Dressed: %3)</source>
        <translation>Nombre de joueurs : %1 / %2 (en uniforme : %3)</translation>
    </message>
    <message>
        <source>Number of players: %1 / - (Dressed: %2)</source>
        <translation>Nombre de joueurs : %1 / - (en uniforme : %2)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Number of players: %1 - Active Roster: %2 / %3 (Dressed: %6)  -   Salary: %4  ( Salary Cap: %5 / Floor: %7)</source>
        <translation>Nombre de joueurs : %1 – alignement actif : %2 / %3 (en uniforme : %6)  –  salaires : %4  (plafond : %5 / plancher : %7)</translation>
    </message>
    <message>
        <source>Number of players: %1 / %2 (Dressed: %5)  -   Salary: %3  ( Salary Cap: %4 / Floor: %7 )</source>
        <translation>Nombre de joueurs : %1 / %2 (en uniforme : %5)  –  salaires : %3  (plafond : %4 / plancher : %7)</translation>
    </message>
    <message>
        <source>Number of players: %1 - Active Roster: %2 / %3 (Dressed: %6)  -   Salary: %4  ( Salary Cap: %5 / Floor: %7 )</source>
        <translation>Nombre de joueurs : %1 – alignement actif : %2 / %3 (en uniforme : %6)  –  salaires : %4  (plafond : %5 / plancher : %7)</translation>
    </message>
    <message>
        <source>Number of players: %1 / %2 (Dressed: %5)  -   Salary: %3  ( Salary Cap: %4 / Floor: %6 )</source>
        <translation>Nombre de joueurs : %1 / %2 (en uniforme : %5)  –  salaires : %3  (plafond : %4 / plancher : %6)</translation>
    </message>
    <message>
        <source>RESERVE LIST</source>
        <translation>LISTE DE RÉSERVE</translation>
    </message>
    <message>
        <source>Goalie</source>
        <translation>Gardien</translation>
    </message>
    <message>
        <source>Left Defense</source>
        <translation>Défenseur gauche</translation>
    </message>
    <message>
        <source>Right Defense</source>
        <translation>Défenseur droit</translation>
    </message>
    <message>
        <source>Left Wing</source>
        <translation>Ailier gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right Wing</source>
        <translation>Ailier droit</translation>
    </message>
    <message>
        <source>Key Player</source>
        <translation>Joueur clé</translation>
    </message>
    <message>
        <source>Core Player</source>
        <translation>Joueur de base</translation>
    </message>
    <message>
        <source>Normal Player</source>
        <translation>Joueur régulier</translation>
    </message>
    <message>
        <source>Backup Player</source>
        <translation>Réserviste</translation>
    </message>
    <message>
        <source>Top Prospect</source>
        <translation>Espoir de premier plan</translation>
    </message>
    <message>
        <source>Decent Young Player</source>
        <translation>Jeune joueur prometteur</translation>
    </message>
    <message>
        <source>Not Needed</source>
        <translation>Pas nécessaire</translation>
    </message>
    <message>
        <source>To %1 (%2)</source>
        <translation>Vers %1 (%2)</translation>
    </message>
    <message>
        <source>Remove From Shortlist</source>
        <translation>Retirer de la liste de suivi</translation>
    </message>
    <message>
        <source>Add To Shortlist</source>
        <translation>Ajouter à la liste de suivi</translation>
    </message>
    <message>
        <source>Assign Scout</source>
        <translation>Affecter un dépisteur</translation>
    </message>
    <message>
        <source>Assign %1</source>
        <translation>Affecter %1</translation>
    </message>
    <message>
        <source>Change Jersey Number</source>
        <translation>Changer le numéro de chandail</translation>
    </message>
    <message>
        <source>Offer Contract</source>
        <translation>Proposer un contrat</translation>
    </message>
    <message>
        <source>Trade Offer</source>
        <translation>Offre d&apos;échange</translation>
    </message>
    <message>
        <source>Transfer Offer</source>
        <translation>Offre de transfert</translation>
    </message>
    <message>
        <source>Offer New Contract</source>
        <translation>Proposer un nouveau contrat</translation>
    </message>
    <message>
        <source>Buyout Rights</source>
        <translation>Racheter les droits</translation>
    </message>
    <message>
        <source>Remove From Trade Block</source>
        <translation>Retirer du marché des échanges</translation>
    </message>
    <message>
        <source>Place On Trade Block</source>
        <translation>Mettre sur le marché des échanges</translation>
    </message>
    <message>
        <source>To Active Roster</source>
        <translation>Vers l&apos;alignement actif</translation>
    </message>
    <message>
        <source>Remove From Trade List</source>
        <translation>Retirer de la liste des échanges</translation>
    </message>
    <message>
        <source>Lapse Player Rights</source>
        <translation>Renoncer aux droits du joueur</translation>
    </message>
    <message>
        <source>Emergency call up to %1</source>
        <translation>Rappel d&apos;urgence chez %1</translation>
    </message>
    <message>
        <source>To Injury List</source>
        <translation>Sur la liste des blessés</translation>
    </message>
    <message>
        <source>Assign to %1 (%2)</source>
        <translation>Affecter à %1 (%2)</translation>
    </message>
    <message>
        <source>To Reserve List</source>
        <translation>Sur la liste de réserve</translation>
    </message>
    <message>
        <source>Place On Trade List</source>
        <translation>Mettre sur la liste des échanges</translation>
    </message>
    <message>
        <source>Make player trade eligible</source>
        <translation>Rendre le joueur échangeable</translation>
    </message>
    <message>
        <source>Change Team Role</source>
        <translation>Changer le rôle</translation>
    </message>
    <message>
        <source>Change Position</source>
        <translation>Changer de position</translation>
    </message>
    <message>
        <source>Set Training</source>
        <translation>Régler l&apos;entraînement</translation>
    </message>
    <message>
        <source>Appoint Captain</source>
        <translation>Nommer capitaine</translation>
    </message>
    <message>
        <source>Appoint Assistant 1</source>
        <translation>Nommer 1er adjoint</translation>
    </message>
    <message>
        <source>Appoint Assistant 2</source>
        <translation>Nommer 2e adjoint</translation>
    </message>
    <message>
        <source>Scratch Player</source>
        <translation>Retirer de la formation</translation>
    </message>
    <message>
        <source>Dress Player</source>
        <translation>Mettre en uniforme</translation>
    </message>
    <message>
        <source>Offer New contract</source>
        <translation>Offrir un nouveau contrat</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Too many Foreigners on the Active Roster.</source>
        <translation>Trop d&apos;étrangers dans l&apos;effectif actif.</translation>
    </message>
    <message>
        <source>This player has already been heavily scouted.</source>
        <translation>Ce joueur a déjà été beaucoup observé.</translation>
    </message>
    <message>
        <source>Setup Organization</source>
        <translation>Configurer l&apos;organisation</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ROSTER</source>
        <translation>EFFECTIF</translation>
    </message>
    <message>
        <source>SETUP ORGANIZATION</source>
        <translation>ORGANISER L&apos;ÉQUIPE</translation>
    </message>
</context>
<context>
    <name>SalaryObligationsScreen</name>
    <message>
        <source>%1 (UFA)</source>
        <translation>%1 (JASR)</translation>
    </message>
    <message>
        <source>%1 (RFA)</source>
        <translation>%1 (JAC)</translation>
    </message>
    <message>
        <source>SALARY</source>
        <translation>SALAIRE</translation>
    </message>
    <message>
        <source>CAP HIT</source>
        <translation>IMPACT</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>TOTAL FORWARDS</source>
        <translation>TOTAL ATTAQUANTS</translation>
    </message>
    <message>
        <source>TOTAL DEFENSEMEN</source>
        <translation>TOTAL DÉFENSEURS</translation>
    </message>
    <message>
        <source>TOTAL GOALTENDERS</source>
        <translation>TOTAL GARDIENS</translation>
    </message>
    <message>
        <source>TOTAL ROSTER</source>
        <translation>TOTAL EFFECTIF</translation>
    </message>
    <message>
        <source>COMPENSATIONS</source>
        <translation>COMPENSATIONS</translation>
    </message>
    <message>
        <source>SALARY CAP DIF.</source>
        <translation>ÉCART AU PLAFOND</translation>
    </message>
    <message>
        <source>TOTAL TEAM</source>
        <translation>TOTAL ÉQUIPE</translation>
    </message>
</context>
<context>
    <name>SaveAsDialog</name>
    <message>
        <source>Copy Files ...</source>
        <translation>Copie des fichiers…</translation>
    </message>
    <message>
        <source>Copy Team Logos ...</source>
        <translation>Copie des logos d&apos;équipe…</translation>
    </message>
    <message>
        <source>Copy League Logos ...</source>
        <translation>Copie des logos de ligue…</translation>
    </message>
    <message>
        <source>Copy Player Pics ...</source>
        <translation>Copie des photos de joueurs…</translation>
    </message>
    <message>
        <source>Copy Messages ...</source>
        <translation>Copie des messages…</translation>
    </message>
    <message>
        <source>Enter a new Name</source>
        <translation>Entrez un nouveau nom</translation>
    </message>
    <message>
        <source>New Save Name</source>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Could not create game folder!</source>
        <translation>Impossible de créer le dossier de la partie !</translation>
    </message>
    <message>
        <source>This game name already exists!</source>
        <translation>Ce nom de partie existe déjà !</translation>
    </message>
    <message>
        <source>Could not copy &quot;%1&quot;!</source>
        <translation>Impossible de copier « %1 » !</translation>
    </message>
    <message>
        <source>Could not create graphics folder!</source>
        <translation>Impossible de créer le dossier des images !</translation>
    </message>
    <message>
        <source>Could not create logo_teams folder!</source>
        <translation>Impossible de créer le dossier logo_teams !</translation>
    </message>
    <message>
        <source>Could not create logo_leagues folder!</source>
        <translation>Impossible de créer le dossier logo_leagues !</translation>
    </message>
    <message>
        <source>Could not create player_pics folder!</source>
        <translation>Impossible de créer le dossier player_pics !</translation>
    </message>
    <message>
        <source>Could not create messages folder!</source>
        <translation>Impossible de créer le dossier des messages !</translation>
    </message>
    <message>
        <source>Load Data ...</source>
        <translation>Chargement des données…</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Could not create personnel_pics folder!</source>
        <translation>Impossible de créer le dossier personnel_pics !</translation>
    </message>
</context>
<context>
    <name>SaveQuickstartDialog</name>
    <message>
        <source>Enter Name for the Quickstart Game</source>
        <translation>Nom de la partie de démarrage rapide</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>Entrez un nom</translation>
    </message>
    <message>
        <source>My Quickstart</source>
        <translation>Mon démarrage rapide</translation>
    </message>
    <message>
        <source>Enter Game Description</source>
        <translation>Description de la partie</translation>
    </message>
    <message>
        <source>Enter a description here!</source>
        <translation>Entrez une description ici !</translation>
    </message>
    <message>
        <source>Quickstart Saved</source>
        <translation>Démarrage rapide sauvegardé</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is saved. Quick-Start Set on the start screen lists it.</source>
        <translation>« %1 » est enregistré. Vous le trouverez sur l&apos;écran d&apos;accueil sous Jeu de départ rapide.</translation>
    </message>
    <message>
        <source>No game is open.</source>
        <translation>Aucune partie n&apos;est ouverte.</translation>
    </message>
    <message>
        <source>A quickstart name cannot be empty or hold the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Un nom de démarrage rapide ne peut être vide ni contenir les caractères / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>This quickstart name already exists!</source>
        <translation>Ce nom de démarrage rapide existe déjà !</translation>
    </message>
    <message>
        <source>Copy Graphics</source>
        <translation>Copie des images</translation>
    </message>
    <message>
        <source>The game could not be saved.</source>
        <translation>La partie n&apos;a pas pu être sauvegardée.</translation>
    </message>
    <message>
        <source>Save World</source>
        <translation>Sauvegarde du monde</translation>
    </message>
    <message>
        <source>Save Events</source>
        <translation>Sauvegarde des événements</translation>
    </message>
    <message>
        <source>The quickstart set could not be written to &quot;%1&quot;.</source>
        <translation>L&apos;ensemble de démarrage rapide n&apos;a pas pu être écrit dans « %1 ».</translation>
    </message>
</context>
<context>
    <name>ScheduleScreen</name>
    <message>
        <source>PREV</source>
        <translation>PRÉC.</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SUIV.</translation>
    </message>
</context>
<context>
    <name>ScoutingScreen</name>
    <message>
        <source>NO INFO AVAILABLE</source>
        <translation>AUCUNE INFO DISPONIBLE</translation>
    </message>
    <message>
        <source>Assign Job</source>
        <translation>Confier une mission</translation>
    </message>
    <message>
        <source>Clear Job</source>
        <translation>Annuler la mission</translation>
    </message>
    <message>
        <source>AI ASSIGN SCOUTS</source>
        <translation>AFFECTATION AUTO</translation>
    </message>
    <message>
        <source>CLEAR ASSIGNMENTS</source>
        <translation>EFFACER LES MISSIONS</translation>
    </message>
</context>
<context>
    <name>ScrollBoxLabel</name>
    <message>
        <source>FINAL</source>
        <translation>FINAL</translation>
    </message>
    <message>
        <source>1st PERIOD</source>
        <translation>1re PÉRIODE</translation>
    </message>
    <message>
        <source>1st INTERMISSION</source>
        <translation>1er ENTRACTE</translation>
    </message>
    <message>
        <source>2nd PERIOD</source>
        <translation>2e PÉRIODE</translation>
    </message>
    <message>
        <source>2nd INTERMISSION</source>
        <translation>2e ENTRACTE</translation>
    </message>
    <message>
        <source>3rd PERIOD</source>
        <translation>3e PÉRIODE</translation>
    </message>
    <message>
        <source>OVERTIME</source>
        <translation>PROLONGATION</translation>
    </message>
    <message>
        <source>SHOOTOUT</source>
        <translation>TIRS DE BARRAGE</translation>
    </message>
    <message>
        <source>STARS</source>
        <translation>ÉTOILES</translation>
    </message>
    <message>
        <source>SCORING</source>
        <translation>BUTS</translation>
    </message>
    <message>
        <source>GAME INFORMATION</source>
        <translation>INFORMATIONS DU MATCH</translation>
    </message>
    <message>
        <source>TEAM STATISTICS</source>
        <translation>STATISTIQUES D&apos;ÉQUIPE</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>TEMPS</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>ÉQ.</translation>
    </message>
    <message>
        <source>SCORER</source>
        <translation>BUTEUR</translation>
    </message>
    <message>
        <source>ASSIST</source>
        <translation>PASSE</translation>
    </message>
    <message>
        <source>PENALTY</source>
        <translation>PÉNALITÉ</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>RÉSULTAT</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>BUT</translation>
    </message>
    <message>
        <source>MISS</source>
        <translation>RATÉ</translation>
    </message>
    <message>
        <source>PLAYER SUMMARY</source>
        <translation>STATISTIQUES DES JOUEURS</translation>
    </message>
    <message>
        <source>G</source>
        <translation>B</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>+/-</source>
        <translation>+/-</translation>
    </message>
    <message>
        <source>SOG</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>TR</translation>
    </message>
    <message>
        <source>BS</source>
        <translation>TBL</translation>
    </message>
    <message>
        <source>PIM</source>
        <translation>PUN</translation>
    </message>
    <message>
        <source>HT</source>
        <translation>MÉ</translation>
    </message>
    <message>
        <source>TK</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>GV</source>
        <translation>REV</translation>
    </message>
    <message>
        <source>SHF</source>
        <translation>PRÉ</translation>
    </message>
    <message>
        <source>TOT</source>
        <translation>TOT</translation>
    </message>
    <message>
        <source>PP</source>
        <translation>AN</translation>
    </message>
    <message>
        <source>SH</source>
        <translation>DN</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>ÉG</translation>
    </message>
    <message>
        <source>FOW</source>
        <translation>MJG</translation>
    </message>
    <message>
        <source>FOL</source>
        <translation>MJP</translation>
    </message>
    <message>
        <source>FO%</source>
        <translation>%MJ</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>GOALTENDING SUMMARY</source>
        <translation>STATISTIQUES DES GARDIENS</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>TC</translation>
    </message>
    <message>
        <source>GA</source>
        <translation>BC</translation>
    </message>
    <message>
        <source>SV</source>
        <translation>ARR</translation>
    </message>
    <message>
        <source>SV%</source>
        <translation>%ARR</translation>
    </message>
    <message>
        <source>TOI</source>
        <translation>TG</translation>
    </message>
    <message>
        <source>SHOTS ON GOAL</source>
        <translation>TIRS AU BUT</translation>
    </message>
    <message>
        <source>POWER PLAY SUMMARY</source>
        <translation>AVANTAGE NUMÉRIQUE</translation>
    </message>
    <message>
        <source>PPG</source>
        <translation>BAN</translation>
    </message>
    <message>
        <source>PPO</source>
        <translation>OAN</translation>
    </message>
    <message>
        <source>Arena</source>
        <translation>Patinoire</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Attendance</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>SHOTS</source>
        <translation>TIRS</translation>
    </message>
    <message>
        <source>HITS</source>
        <translation>ÉCHECS</translation>
    </message>
    <message>
        <source>TA</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>PERIOD %1 SUMMARY</source>
        <translation>PÉRIODE %1</translation>
    </message>
    <message>
        <source>OT %1 SUMMARY</source>
        <translation>PROLONGATION %1</translation>
    </message>
    <message>
        <source>SHOOTOUT SUMMARY</source>
        <translation>RÉSUMÉ DE LA FUSILLADE</translation>
    </message>
</context>
<context>
    <name>SearchScreen</name>
    <message>
        <source>FILTER</source>
        <translation>FILTRE</translation>
    </message>
    <message>
        <source>Number of players: %1</source>
        <translation>Nombre de joueurs : %1</translation>
    </message>
    <message>
        <source>Search a player...</source>
        <translation>Chercher un joueur...</translation>
    </message>
    <message>
        <source>Type a player&apos;s name and press Enter</source>
        <translation>Tapez le nom d&apos;un joueur puis Entrée</translation>
    </message>
</context>
<context>
    <name>SelectGmDialog</name>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>ÉQUIPE</translation>
    </message>
    <message>
        <source>PASSWORD</source>
        <translation>MOT DE PASSE</translation>
    </message>
    <message>
        <source>%1 Password</source>
        <translation>Mot de passe de %1</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Wrong password for %1: it is typed exactly as it was set, letter case included.</source>
        <translation>Mot de passe erroné pour %1 : à saisir tel quel, majuscules comprises.</translation>
    </message>
</context>
<context>
    <name>SelectLeaguesDialog</name>
    <message>
        <source>Choose at least one league to play: without one no game is ever scheduled.</source>
        <translation>Choisissez au moins une ligue : sans ligue, aucun match n&apos;est jamais prévu.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>INTERFACE</source>
        <translation>INTERFACE</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Fenêtré</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Taille de la fenêtre</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Maximisé</translation>
    </message>
    <message>
        <source>Use Team Colors</source>
        <translation>Couleurs des équipes</translation>
    </message>
    <message>
        <source>Use Metric System</source>
        <translation>Système métrique</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Monnaie</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <translation>Dollar américain</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <translation>Dollar canadien</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Format de date</translation>
    </message>
    <message>
        <source>Month first</source>
        <translation>Mois d&apos;abord</translation>
    </message>
    <message>
        <source>Day first</source>
        <translation>Jour d&apos;abord</translation>
    </message>
    <message>
        <source>Note: You must start the game again for the changes to take effect!</source>
        <translation>Remarque : relancez le jeu pour appliquer les changements !</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>The preferences could not be saved.</source>
        <translation>Les préférences n&apos;ont pas pu être sauvegardées.</translation>
    </message>
    <message>
        <source>Current Skin</source>
        <translation>Thème actuel</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Induction Type</source>
        <translation>Mode d&apos;intronisation</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Committee</source>
        <translation>Comité</translation>
    </message>
    <message>
        <source>Min. Years Retired</source>
        <translation>Années de retraite min.</translation>
    </message>
    <message>
        <source>Min. Fulfilled Criteria</source>
        <translation>Critères remplis min.</translation>
    </message>
    <message>
        <source>Goalies: Min. Games</source>
        <translation>Gardiens : matchs min.</translation>
    </message>
    <message>
        <source>Goalies: Min. Wins</source>
        <translation>Gardiens : victoires min.</translation>
    </message>
    <message>
        <source>Goalies: Min. Shutouts</source>
        <translation>Gardiens : blanchissages min.</translation>
    </message>
    <message>
        <source>Goalies: Min. Save Pct.</source>
        <translation>Gardiens : % d&apos;arrêts min.</translation>
    </message>
    <message>
        <source>Defencemen: Min. Games</source>
        <translation>Défenseurs : matchs min.</translation>
    </message>
    <message>
        <source>Defencemen: Min. Points</source>
        <translation>Défenseurs : points min.</translation>
    </message>
    <message>
        <source>Defencemen: Min. Goals</source>
        <translation>Défenseurs : buts min.</translation>
    </message>
    <message>
        <source>Defencemen: Min. Plus/Minus</source>
        <translation>Défenseurs : différentiel min.</translation>
    </message>
    <message>
        <source>Forward: Min. Points</source>
        <translation>Attaquants : points min.</translation>
    </message>
    <message>
        <source>Forward: Min. Goals</source>
        <translation>Attaquants : buts min.</translation>
    </message>
    <message>
        <source>Forward: Min. Assists</source>
        <translation>Attaquants : aides min.</translation>
    </message>
    <message>
        <source>Forward: Min. Plus/Minus</source>
        <translation>Attaquants : différentiel min.</translation>
    </message>
    <message>
        <source>Enable Injuries</source>
        <translation>Activer les blessures</translation>
    </message>
    <message>
        <source>Injury Frequency</source>
        <translation>Fréquence des blessures</translation>
    </message>
    <message>
        <source>Injury Frequency Training</source>
        <translation>Blessures à l&apos;entraînement</translation>
    </message>
    <message>
        <source>Enable Development</source>
        <translation>Activer la progression</translation>
    </message>
    <message>
        <source>Player Peak Age</source>
        <translation>Âge du sommet de carrière</translation>
    </message>
    <message>
        <source>Physical Peak Age</source>
        <translation>Âge du sommet physique</translation>
    </message>
    <message>
        <source>Aging Speed</source>
        <translation>Vitesse du vieillissement</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Très lent</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Très rapide</translation>
    </message>
    <message>
        <source>Auto-Save Frequency</source>
        <translation>Sauvegarde automatique</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidienne</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuelle</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Annuelle</translation>
    </message>
    <message>
        <source>Enable Blind Mode</source>
        <translation>Activer le mode aveugle</translation>
    </message>
    <message>
        <source>HALL OF FAME</source>
        <translation>TEMPLE DE LA RENOMMÉE</translation>
    </message>
    <message>
        <source>INJURY OPTIONS</source>
        <translation>BLESSURES</translation>
    </message>
    <message>
        <source>DEVELOPMENT OPTIONS</source>
        <translation>PROGRESSION</translation>
    </message>
    <message>
        <source>AUTO-SAVE OPTIONS</source>
        <translation>SAUVEGARDE AUTOMATIQUE</translation>
    </message>
    <message>
        <source>BLIND MODE</source>
        <translation>MODE AVEUGLE</translation>
    </message>
</context>
<context>
    <name>SimMenuDialog</name>
    <message>
        <source>PLAY MENU</source>
        <translation>MENU DE JEU</translation>
    </message>
    <message>
        <source>TODAY</source>
        <translation>AUJOURD&apos;HUI</translation>
    </message>
    <message>
        <source>Finish Today</source>
        <translation>Terminer la journée</translation>
    </message>
    <message>
        <source>Choose the human GM who plays in the game menu first.</source>
        <translation>Choisissez d&apos;abord dans le menu du jeu le DG humain qui joue.</translation>
    </message>
    <message>
        <source>AUTO-PLAY UNTIL...</source>
        <translation>JOUER JUSQU&apos;AU…</translation>
    </message>
    <message>
        <source>Next Game</source>
        <translation>Prochain match</translation>
    </message>
    <message>
        <source>Specific Date</source>
        <translation>Date précise</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>Semaine prochaine</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>Mois prochain</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>Année prochaine</translation>
    </message>
    <message>
        <source>New Season</source>
        <translation>Nouvelle saison</translation>
    </message>
    <message>
        <source>AUTO-PLAY TO EVENT...</source>
        <translation>JUSQU&apos;À L&apos;ÉVÉNEMENT…</translation>
    </message>
    <message>
        <source>Play Game </source>
        <translation>Jouer le match </translation>
    </message>
    <message>
        <source>vs </source>
        <translation>contre </translation>
    </message>
    <message>
        <source>at </source>
        <translation>chez </translation>
    </message>
    <message>
        <source>Please check your lineup.</source>
        <translation>Veuillez vérifier votre composition.</translation>
    </message>
    <message>
        <source>Too many Foreigner on Active Roster.</source>
        <translation>Trop de joueurs étrangers dans l&apos;alignement actif.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attention !</translation>
    </message>
</context>
<context>
    <name>SimScreen</name>
    <message>
        <source>Press ESC or click to stop sim!</source>
        <translation>Échap ou clic pour arrêter !</translation>
    </message>
    <message>
        <source>TOP SKATERS</source>
        <translation>MEILLEURS PATINEURS</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>JOUEUR</translation>
    </message>
    <message>
        <source>G</source>
        <translation>B</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>PTS</source>
        <translation>PTS</translation>
    </message>
    <message>
        <source>T</source>
        <translation>N</translation>
    </message>
    <message>
        <source>OTL</source>
        <translation>DP</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>PJ</translation>
    </message>
    <message>
        <source>W</source>
        <translation>V</translation>
    </message>
    <message>
        <source>L</source>
        <translation>D</translation>
    </message>
    <message>
        <source>GA</source>
        <translation>BC</translation>
    </message>
    <message>
        <source>P</source>
        <translation>PTS</translation>
    </message>
    <message>
        <source>SUBJECT</source>
        <translation>SUJET</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>TOP GOALIES</source>
        <translation>MEILLEURS GARDIENS</translation>
    </message>
    <message>
        <source>SV%</source>
        <translation>%ARR</translation>
    </message>
    <message>
        <source>GAA</source>
        <translation>MOY</translation>
    </message>
    <message>
        <source>FA</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
</context>
<context>
    <name>StaffInfoScreen</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Evaluate Abilities</source>
        <translation>Évaluer le talent</translation>
    </message>
    <message>
        <source>Evaluate Potential</source>
        <translation>Évaluer le potentiel</translation>
    </message>
    <message>
        <source>Coaching Goalies</source>
        <translation>Gardiens</translation>
    </message>
    <message>
        <source>Coaching Defense</source>
        <translation>Défenseurs</translation>
    </message>
    <message>
        <source>Coaching Forwards</source>
        <translation>Attaquants</translation>
    </message>
    <message>
        <source>Coaching Prospects</source>
        <translation>Espoirs</translation>
    </message>
    <message>
        <source>Player Management</source>
        <translation>Gestion des joueurs</translation>
    </message>
    <message>
        <source>Patience</source>
        <translation>Patience</translation>
    </message>
    <message>
        <source>Training Adjustment</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Tactic Adjustment</source>
        <translation>Tactique</translation>
    </message>
    <message>
        <source>Player Preference</source>
        <translation>Type préféré</translation>
    </message>
    <message>
        <source>Regular Season</source>
        <translation>Saison régulière</translation>
    </message>
    <message>
        <source>Playoffs</source>
        <translation>Séries éliminatoires</translation>
    </message>
    <message>
        <source>PERSONAL DETAILS</source>
        <translation>RENSEIGNEMENTS PERSONNELS</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>City of Birth</source>
        <translation>Ville de naissance</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationalité</translation>
    </message>
    <message>
        <source>Scouting Region</source>
        <translation>Région de dépistage</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>Reputation</source>
        <translation>Réputation</translation>
    </message>
    <message>
        <source>Financial Patience</source>
        <translation>Patience financière</translation>
    </message>
    <message>
        <source>Confidence</source>
        <translation>Confiance</translation>
    </message>
    <message>
        <source>CONTRACT</source>
        <translation>CONTRAT</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>Salaire</translation>
    </message>
    <message>
        <source>Contract Expiry</source>
        <translation>Fin du contrat</translation>
    </message>
    <message>
        <source>SCOUTING RATINGS</source>
        <translation>DÉPISTAGE</translation>
    </message>
    <message>
        <source>COACHING RATINGS</source>
        <translation>ENTRAINEMENT</translation>
    </message>
    <message>
        <source>MISC. RATINGS</source>
        <translation>DIVERS</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>DE</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>À</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>ÉQUIPE</translation>
    </message>
    <message>
        <source>LEAGUE</source>
        <translation>LIGUE</translation>
    </message>
    <message>
        <source>SALARY</source>
        <translation>SALAIRE</translation>
    </message>
    <message>
        <source>YEAR</source>
        <translation>ANNÉE</translation>
    </message>
    <message>
        <source>LG</source>
        <translation>LIGUE</translation>
    </message>
    <message>
        <source>G</source>
        <translation>B</translation>
    </message>
    <message>
        <source>W</source>
        <translation>V</translation>
    </message>
    <message>
        <source>L</source>
        <translation>D</translation>
    </message>
    <message>
        <source>T</source>
        <translation>N</translation>
    </message>
    <message>
        <source>OTL</source>
        <translation>DP</translation>
    </message>
    <message>
        <source>PTS</source>
        <translation>PTS</translation>
    </message>
    <message>
        <source>CHA</source>
        <translation>CHA</translation>
    </message>
    <message>
        <source>MOY</source>
        <translation>DGA</translation>
    </message>
    <message>
        <source>FIR</source>
        <translation>CON</translation>
    </message>
    <message>
        <source>Total </source>
        <translation>Total </translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
</context>
<context>
    <name>StaffScreenFrame</name>
    <message>
        <source>PROFILE</source>
        <translation>PROFIL</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>MODIFIER</translation>
    </message>
</context>
<context>
    <name>StandingsScreen</name>
    <message>
        <source>DIVISION</source>
        <translation>DIVISION</translation>
    </message>
    <message>
        <source>CONFERENCE</source>
        <translation>ASSOCIATION</translation>
    </message>
    <message>
        <source>LEAGUE</source>
        <translation>LIGUE</translation>
    </message>
    <message>
        <source>PRE-PLAYOFFS</source>
        <translation>PRÉ-SÉRIES</translation>
    </message>
    <message>
        <source>PLAYOFFS</source>
        <translation>SÉRIES</translation>
    </message>
    <message>
        <source>RELEGATION</source>
        <translation>RELÉGATION</translation>
    </message>
    <message>
        <source>PRE RELEGATION</source>
        <translation>PRÉ-RELÉGATION</translation>
    </message>
    <message>
        <source>RELEGATION (%1)</source>
        <translation>RELÉGATION (%1)</translation>
    </message>
    <message>
        <source>PRE RELEGATION (%1)</source>
        <translation>PRÉ-RELÉGATION (%1)</translation>
    </message>
</context>
<context>
    <name>StartFictionalDialog</name>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>SELECT LEAGUE STRUCTURE:</source>
        <translation>CHOISIR LA STRUCTURE DE LA LIGUE :</translation>
    </message>
    <message>
        <source>Select a Pre-Defined Structure</source>
        <translation>Choisir une structure prédéfinie</translation>
    </message>
    <message>
        <source>MODIFY STRUCTURE</source>
        <translation>MODIFIER LA STRUCTURE</translation>
    </message>
    <message>
        <source>Number of Conferences</source>
        <translation>Nombre d&apos;associations</translation>
    </message>
    <message>
        <source>Number of Divisions (each Conference)</source>
        <translation>Nombre de divisions (par association)</translation>
    </message>
    <message>
        <source>Number of Teams</source>
        <translation>Nombre d&apos;équipes</translation>
    </message>
    <message>
        <source>MINOR LEAGUE</source>
        <translation>LIGUE MINEURE</translation>
    </message>
    <message>
        <source>Add a Minor League</source>
        <translation>Ajouter une ligue mineure</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>REPÊCHAGE</translation>
    </message>
    <message>
        <source>Hold Amateur Draft</source>
        <translation>Tenir un repêchage amateur</translation>
    </message>
    <message>
        <source>PLAYOFFS</source>
        <translation>SÉRIES</translation>
    </message>
    <message>
        <source>Schedule Playoffs</source>
        <translation>Prévoir des séries éliminatoires</translation>
    </message>
    <message>
        <source>FICTIONAL PLAYERS</source>
        <translation>JOUEURS FICTIFS</translation>
    </message>
    <message>
        <source>Use Fictional Players</source>
        <translation>Utiliser des joueurs fictifs</translation>
    </message>
    <message>
        <source>Number of Divisions (each Conference):</source>
        <translation>Nombre de divisions (par association) :</translation>
    </message>
    <message>
        <source>Number of Divisions:</source>
        <translation>Nombre de divisions :</translation>
    </message>
    <message>
        <source>Number of Teams (each Division):</source>
        <translation>Nombre d&apos;équipes (par division) :</translation>
    </message>
    <message>
        <source>Number of Teams (each Conference):</source>
        <translation>Nombre d&apos;équipes (par association) :</translation>
    </message>
    <message>
        <source>Number of Teams:</source>
        <translation>Nombre d&apos;équipes :</translation>
    </message>
    <message>
        <source>SET LEAGUE &amp; TEAM NAMES:</source>
        <translation>NOMS DE LA LIGUE ET DES ÉQUIPES :</translation>
    </message>
    <message>
        <source>Select Nation:</source>
        <translation>Choisir le pays :</translation>
    </message>
    <message>
        <source>Select a Region (optional):</source>
        <translation>Choisir une région (facultatif) :</translation>
    </message>
    <message>
        <source>League Name</source>
        <translation>Nom de la ligue</translation>
    </message>
    <message>
        <source>League Abbreviation</source>
        <translation>Abréviation de la ligue</translation>
    </message>
    <message>
        <source>TEAM NAME</source>
        <translation>NOM DE L&apos;ÉQUIPE</translation>
    </message>
    <message>
        <source>TEAM NICKNAME</source>
        <translation>SURNOM</translation>
    </message>
    <message>
        <source>ABB.</source>
        <translation>ABR.</translation>
    </message>
    <message>
        <source>PARENT</source>
        <translation>CLUB-ÉCOLE DE</translation>
    </message>
    <message>
        <source>NATION</source>
        <translation>PAYS</translation>
    </message>
    <message>
        <source>CITY</source>
        <translation>VILLE</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>SET DRAFT OPTIONS (%1)</source>
        <translation>OPTIONS DU REPÊCHAGE (%1)</translation>
    </message>
    <message>
        <source>Draft Name</source>
        <translation>Nom du repêchage</translation>
    </message>
    <message>
        <source>Draft Date (Month)</source>
        <translation>Date du repêchage (mois)</translation>
    </message>
    <message>
        <source>Draft Date (Day)</source>
        <translation>Date du repêchage (jour)</translation>
    </message>
    <message>
        <source>Draft Rounds</source>
        <translation>Rondes du repêchage</translation>
    </message>
    <message>
        <source>Draft Order Type</source>
        <translation>Ordre du repêchage</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>Lottery</source>
        <translation>Loterie</translation>
    </message>
    <message>
        <source>Minimum Age</source>
        <translation>Âge minimum</translation>
    </message>
    <message>
        <source>Maximum Age</source>
        <translation>Âge maximum</translation>
    </message>
    <message>
        <source>EDIT LEAGUE SETTINGS (%1)</source>
        <translation>PARAMÈTRES DE LA LIGUE (%1)</translation>
    </message>
    <message>
        <source>Trade Frequency (0 - 100, higher -&gt; more trades)</source>
        <translation>Fréquence des échanges (0-100, plus haut = plus d&apos;échanges)</translation>
    </message>
    <message>
        <source>PLAYER SALARIES</source>
        <translation>SALAIRES DES JOUEURS</translation>
    </message>
    <message>
        <source>Typical Salary (Star)</source>
        <translation>Salaire type (vedette)</translation>
    </message>
    <message>
        <source>Typical Salary (Good)</source>
        <translation>Salaire type (bon)</translation>
    </message>
    <message>
        <source>Typical Salary (Average)</source>
        <translation>Salaire type (moyen)</translation>
    </message>
    <message>
        <source>Typical Salary (Poor)</source>
        <translation>Salaire type (faible)</translation>
    </message>
    <message>
        <source>GAME ENGINE SETTINGS</source>
        <translation>RÉGLAGES DU MOTEUR</translation>
    </message>
    <message>
        <source>Goals / Game</source>
        <translation>Buts / match</translation>
    </message>
    <message>
        <source>Assists / Goal</source>
        <translation>Aides / but</translation>
    </message>
    <message>
        <source>Penalties / Game</source>
        <translation>Pénalités / match</translation>
    </message>
    <message>
        <source>SCHEDULE SETTINGS</source>
        <translation>CALENDRIER</translation>
    </message>
    <message>
        <source>Games per Team</source>
        <translation>Matchs par équipe</translation>
    </message>
    <message>
        <source>Games vs. Division Teams</source>
        <translation>Matchs contre la division</translation>
    </message>
    <message>
        <source>Games vs. Conference Teams</source>
        <translation>Matchs contre l&apos;association</translation>
    </message>
    <message>
        <source>Maximum Games per Week</source>
        <translation>Matchs maximum par semaine</translation>
    </message>
    <message>
        <source>ENTER A NAME FOR THE GAME</source>
        <translation>NOM DE LA PARTIE</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Could not create graphics folder!</source>
        <translation>Impossible de créer le dossier des images !</translation>
    </message>
    <message>
        <source>The league needs a name: the standings, the schedule and the news call it by it.</source>
        <translation>La ligue a besoin d&apos;un nom : le classement, le calendrier et les nouvelles l&apos;appellent ainsi.</translation>
    </message>
    <message>
        <source>The league needs an abbreviation: the tables show it beside every club.</source>
        <translation>La ligue a besoin d&apos;une abréviation : les tableaux l&apos;affichent à côté de chaque club.</translation>
    </message>
    <message>
        <source>The club in row %1 (%2) has no name: the standings would show a blank row.</source>
        <translation>Le club de la ligne %1 (%2) n&apos;a pas de nom : le classement afficherait une ligne vide.</translation>
    </message>
    <message>
        <source>Two clubs are called the %1: each club needs a nickname of its own, or their farm clubs cannot be told apart.</source>
        <translation>Deux clubs s&apos;appellent %1 : chaque club a besoin de son propre surnom, sinon leurs clubs-écoles ne se distinguent pas.</translation>
    </message>
    <message>
        <source>Two clubs have the abbreviation %1: each club needs one of its own.</source>
        <translation>Deux clubs ont l&apos;abréviation %1 : chaque club a besoin de la sienne.</translation>
    </message>
    <message>
        <source>This game name already exists!</source>
        <translation>Ce nom de partie existe déjà !</translation>
    </message>
    <message>
        <source>Could not create game folder!</source>
        <translation>Impossible de créer le dossier de la partie !</translation>
    </message>
    <message>
        <source>Old Database Version!</source>
        <translation>Ancienne version de la base !</translation>
    </message>
    <message>
        <source>This save is from an old version. Please start a new game.</source>
        <translation>Cette sauvegarde provient d&apos;une ancienne version. Veuillez commencer une nouvelle partie.</translation>
    </message>
    <message>
        <source>The base world of the fictional league is damaged and cannot be read.</source>
        <translation>Le monde de base de la ligue fictive est endommagé et illisible.</translation>
    </message>
    <message>
        <source>Invalid Database Version!</source>
        <translation>Version de base invalide !</translation>
    </message>
    <message>
        <source>The base world holds no leagues to shape.</source>
        <translation>Le monde de base ne contient aucune ligue à façonner.</translation>
    </message>
    <message>
        <source>Round of Sixteen</source>
        <translation>Huitièmes de finale</translation>
    </message>
    <message>
        <source>Quarterfinals</source>
        <translation>Quarts de finale</translation>
    </message>
    <message>
        <source>Semifinals</source>
        <translation>Demi-finales</translation>
    </message>
    <message>
        <source>Finals</source>
        <translation>Finale</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>Playoffs Name</source>
        <translation>Nom des séries</translation>
    </message>
    <message>
        <source>Start Round</source>
        <translation>Ronde de départ</translation>
    </message>
    <message>
        <source>Round of Sixteen Name</source>
        <translation>Nom des huitièmes</translation>
    </message>
    <message>
        <source>Quarterfinals Name</source>
        <translation>Nom des quarts</translation>
    </message>
    <message>
        <source>Semifinals Name</source>
        <translation>Nom des demi-finales</translation>
    </message>
    <message>
        <source>Finals Name</source>
        <translation>Nom de la finale</translation>
    </message>
    <message>
        <source>WINS NEEDED</source>
        <translation>VICTOIRES REQUISES</translation>
    </message>
    <message>
        <source>DAYS REST BEFORE</source>
        <translation>JOURS DE REPOS AVANT</translation>
    </message>
    <message>
        <source>DAYS REST BETWEEN GAMES</source>
        <translation>JOURS DE REPOS ENTRE LES MATCHS</translation>
    </message>
    <message>
        <source>FIX ARENA</source>
        <translation>ARÉNA FIXE</translation>
    </message>
    <message>
        <source>TWO LEG TIE MODE</source>
        <translation>MATCHS ALLER-RETOUR</translation>
    </message>
    <message>
        <source>PARTICIPANTS</source>
        <translation>PARTICIPANTS</translation>
    </message>
    <message>
        <source>Division Leader Seeded</source>
        <translation>Meneurs de division classés d&apos;office</translation>
    </message>
    <message>
        <source>Conference Leader Seeded</source>
        <translation>Meneurs d&apos;association classés d&apos;office</translation>
    </message>
    <message>
        <source>Calculate Participants</source>
        <translation>Déterminer les participants</translation>
    </message>
    <message>
        <source>MATCHUPS</source>
        <translation>AFFRONTEMENTS</translation>
    </message>
    <message>
        <source>Calculate MATCHUPS</source>
        <translation>Déterminer les affrontements</translation>
    </message>
    <message>
        <source>Use Matchups From Previous Round</source>
        <translation>Reprendre les affrontements de la ronde précédente</translation>
    </message>
    <message>
        <source>Prefer Divisional Matchups</source>
        <translation>Privilégier les affrontements de division</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Salary Cap (0 = None)</source>
        <translation>Plafond salarial (0 = aucun)</translation>
    </message>
    <message>
        <source>Salary Floor (0 = None)</source>
        <translation>Plancher salarial (0 = aucun)</translation>
    </message>
    <message>
        <source>Trading</source>
        <translation>Échanges</translation>
    </message>
    <message>
        <source>Trading Deadline</source>
        <translation>Date limite des échanges</translation>
    </message>
    <message>
        <source>Trading Deadline (Month)</source>
        <translation>Date limite des échanges (mois)</translation>
    </message>
    <message>
        <source>Trading Deadline (Day)</source>
        <translation>Date limite des échanges (jour)</translation>
    </message>
    <message>
        <source>Transfer Deadline</source>
        <translation>Date limite des transferts</translation>
    </message>
    <message>
        <source>Transfer Deadline (Month)</source>
        <translation>Date limite des transferts (mois)</translation>
    </message>
    <message>
        <source>Transfer Deadline (Day)</source>
        <translation>Date limite des transferts (jour)</translation>
    </message>
    <message>
        <source>League Rights</source>
        <translation>Droits de la ligue</translation>
    </message>
    <message>
        <source>ROSTER RULES</source>
        <translation>RÈGLES DE L&apos;EFFECTIF</translation>
    </message>
    <message>
        <source>Players Dressed</source>
        <translation>Joueurs en uniforme</translation>
    </message>
    <message>
        <source>Active Roster</source>
        <translation>Alignement actif</translation>
    </message>
    <message>
        <source>Contract Maximum</source>
        <translation>Maximum de contrats</translation>
    </message>
    <message>
        <source>Player Protected List</source>
        <translation>Liste de protection</translation>
    </message>
    <message>
        <source>Eligible Skater</source>
        <translation>Patineurs admissibles</translation>
    </message>
    <message>
        <source>Eligible Goalies</source>
        <translation>Gardiens admissibles</translation>
    </message>
    <message>
        <source>Waiver Counter</source>
        <translation>Compteur de ballottage</translation>
    </message>
    <message>
        <source>Injury Reserve List Duration</source>
        <translation>Durée sur la liste des blessés</translation>
    </message>
    <message>
        <source>Max. Foreign Players</source>
        <translation>Max. de joueurs étrangers</translation>
    </message>
    <message>
        <source>Min. Prospects Needed</source>
        <translation>Min. d&apos;espoirs requis</translation>
    </message>
    <message>
        <source>Prospects Max Age</source>
        <translation>Âge max. des espoirs</translation>
    </message>
    <message>
        <source>CONTRACT RULES</source>
        <translation>RÈGLES DES CONTRATS</translation>
    </message>
    <message>
        <source>Entry Level Contracts</source>
        <translation>Contrats d&apos;entrée</translation>
    </message>
    <message>
        <source>Entry Level Max. (0 = None)</source>
        <translation>Contrat d&apos;entrée max. (0 = aucun)</translation>
    </message>
    <message>
        <source>Minimum Salary (0 = None)</source>
        <translation>Salaire minimum (0 = aucun)</translation>
    </message>
    <message>
        <source>Free Agents</source>
        <translation>Agents libres</translation>
    </message>
    <message>
        <source>Restricted FAs</source>
        <translation>Autonomes avec comp.</translation>
    </message>
    <message>
        <source>Minor Option Needed</source>
        <translation>Option mineure requise</translation>
    </message>
    <message>
        <source>Minor Option Max Age</source>
        <translation>Âge max. de l&apos;option mineure</translation>
    </message>
    <message>
        <source>Buyout Regular Season</source>
        <translation>Rachat en saison régulière</translation>
    </message>
    <message>
        <source>2-Week Buyout</source>
        <translation>Rachat après 2 semaines</translation>
    </message>
    <message>
        <source>Unconditional Waivers</source>
        <translation>Ballottage inconditionnel</translation>
    </message>
    <message>
        <source>GAME RULES</source>
        <translation>RÈGLES DU JEU</translation>
    </message>
    <message>
        <source>Points Win</source>
        <translation>Points victoire</translation>
    </message>
    <message>
        <source>Points Win Overtime</source>
        <translation>Pts victoire prol.</translation>
    </message>
    <message>
        <source>Points Win Penalties</source>
        <translation>Pts victoire fus.</translation>
    </message>
    <message>
        <source>Points Loss Overtime</source>
        <translation>Pts défaite prol.</translation>
    </message>
    <message>
        <source>Points Loss Penalties</source>
        <translation>Pts défaite fus.</translation>
    </message>
    <message>
        <source>Points Draw</source>
        <translation>Points match nul</translation>
    </message>
    <message>
        <source>Overtime Skaters</source>
        <translation>Patineurs en prolongation</translation>
    </message>
    <message>
        <source>Length Overtime</source>
        <translation>Durée de la prolongation</translation>
    </message>
    <message>
        <source>Penalty Shots</source>
        <translation>Tirs de barrage</translation>
    </message>
    <message>
        <source>Sudden Death</source>
        <translation>Mort subite</translation>
    </message>
    <message>
        <source>Overtime Draw</source>
        <translation>Nul après prolongation</translation>
    </message>
    <message>
        <source>GAME RULES PLAYOFFS:</source>
        <translation>RÈGLES DES SÉRIES :</translation>
    </message>
    <message>
        <source>Period Length</source>
        <translation>Durée d&apos;une période</translation>
    </message>
    <message>
        <source>Major League</source>
        <translation>Ligue majeure</translation>
    </message>
    <message>
        <source>MAL</source>
        <translation>LMA</translation>
    </message>
    <message>
        <source>Minor League</source>
        <translation>Ligue mineure</translation>
    </message>
    <message>
        <source>MIL</source>
        <translation>LMI</translation>
    </message>
    <message>
        <source>30 teams, 2 conferences, 6 divisions, 82 Games</source>
        <translation>30 équipes, 2 associations, 6 divisions, 82 matchs</translation>
    </message>
    <message>
        <source>30 teams, 2 conferences, 4 divisions, 82 Games</source>
        <translation>30 équipes, 2 associations, 4 divisions, 82 matchs</translation>
    </message>
    <message>
        <source>30 teams, 2 conferences, 4 divisions, 76 Games</source>
        <translation>30 équipes, 2 associations, 4 divisions, 76 matchs</translation>
    </message>
    <message>
        <source>28 teams, 2 conferences, 4 divisions, 52 Games</source>
        <translation>28 équipes, 2 associations, 4 divisions, 52 matchs</translation>
    </message>
    <message>
        <source>28 teams, 2 conferences, 6 divisions, 82 Games</source>
        <translation>28 équipes, 2 associations, 6 divisions, 82 matchs</translation>
    </message>
    <message>
        <source>27 teams, 2 conferences, 6 divisions, 82 Games</source>
        <translation>27 équipes, 2 associations, 6 divisions, 82 matchs</translation>
    </message>
    <message>
        <source>26 teams, 2 conferences, 4 divisions, 84 Games</source>
        <translation>26 équipes, 2 associations, 4 divisions, 84 matchs</translation>
    </message>
    <message>
        <source>24 teams, 2 conferences, 4 divisions, 84 Games</source>
        <translation>24 équipes, 2 associations, 4 divisions, 84 matchs</translation>
    </message>
    <message>
        <source>22 teams, 2 conferences, 4 divisions, 80 Games</source>
        <translation>22 équipes, 2 associations, 4 divisions, 80 matchs</translation>
    </message>
    <message>
        <source>22 teams, 2 conferences, 4 divisions, 72 Games</source>
        <translation>22 équipes, 2 associations, 4 divisions, 72 matchs</translation>
    </message>
    <message>
        <source>22 teams, 2 conferences, 5 divisions, 72 Games</source>
        <translation>22 équipes, 2 associations, 5 divisions, 72 matchs</translation>
    </message>
    <message>
        <source>21 teams, 2 conferences, 4 divisions, 80 Games</source>
        <translation>21 équipes, 2 associations, 4 divisions, 80 matchs</translation>
    </message>
    <message>
        <source>20 teams, 2 conferences, 4 divisions, 68 Games</source>
        <translation>20 équipes, 2 associations, 4 divisions, 68 matchs</translation>
    </message>
    <message>
        <source>18 teams, 2 conferences, 4 divisions, 80 Games</source>
        <translation>18 équipes, 2 associations, 4 divisions, 80 matchs</translation>
    </message>
    <message>
        <source>18 teams, 0 conferences, 3 divisions, 68 Games</source>
        <translation>18 équipes, 0 associations, 3 divisions, 68 matchs</translation>
    </message>
    <message>
        <source>16 teams, 0 conferences, 0 divisions, 78 Games</source>
        <translation>16 équipes, 0 associations, 0 divisions, 78 matchs</translation>
    </message>
    <message>
        <source>14 teams, 0 conferences, 3 divisions, 80 Games</source>
        <translation>14 équipes, 0 associations, 3 divisions, 80 matchs</translation>
    </message>
    <message>
        <source>14 teams, 0 conferences, 3 divisions, 78 Games</source>
        <translation>14 équipes, 0 associations, 3 divisions, 78 matchs</translation>
    </message>
    <message>
        <source>14 teams, 0 conferences, 0 divisions, 78 Games</source>
        <translation>14 équipes, 0 associations, 0 divisions, 78 matchs</translation>
    </message>
    <message>
        <source>14 teams, 0 conferences, 0 divisions, 60 Games</source>
        <translation>14 équipes, 0 associations, 0 divisions, 60 matchs</translation>
    </message>
    <message>
        <source>14 teams, 0 conferences, 0 divisions, 52 Games</source>
        <translation>14 équipes, 0 associations, 0 divisions, 52 matchs</translation>
    </message>
    <message>
        <source>14 teams, 0 conferences, 0 divisions, 26 Games</source>
        <translation>14 équipes, 0 associations, 0 divisions, 26 matchs</translation>
    </message>
    <message>
        <source>12 teams, 0 conferences, 2 divisions, 80 Games</source>
        <translation>12 équipes, 0 associations, 2 divisions, 80 matchs</translation>
    </message>
    <message>
        <source>12 teams, 0 conferences, 2 divisions, 78 Games</source>
        <translation>12 équipes, 0 associations, 2 divisions, 78 matchs</translation>
    </message>
    <message>
        <source>12 teams, 0 conferences, 0 divisions, 74 Games</source>
        <translation>12 équipes, 0 associations, 0 divisions, 74 matchs</translation>
    </message>
    <message>
        <source>12 teams, 0 conferences, 0 divisions, 55 Games</source>
        <translation>12 équipes, 0 associations, 0 divisions, 55 matchs</translation>
    </message>
    <message>
        <source>10 teams, 0 conferences, 0 divisions, 54 Games</source>
        <translation>10 équipes, 0 associations, 0 divisions, 54 matchs</translation>
    </message>
    <message>
        <source>10 teams, 0 conferences, 2 divisions, 52 Games</source>
        <translation>10 équipes, 0 associations, 2 divisions, 52 matchs</translation>
    </message>
    <message>
        <source>10 teams, 0 conferences, 0 divisions, 45 Games</source>
        <translation>10 équipes, 0 associations, 0 divisions, 45 matchs</translation>
    </message>
    <message>
        <source>9 teams, 0 conferences, 0 divisions, 32 Games</source>
        <translation>9 équipes, 0 associations, 0 divisions, 32 matchs</translation>
    </message>
    <message>
        <source>8 teams, 0 conferences, 0 divisions, 78 Games</source>
        <translation>8 équipes, 0 associations, 0 divisions, 78 matchs</translation>
    </message>
    <message>
        <source>7 teams, 0 conferences, 0 divisions, 78 Games</source>
        <translation>7 équipes, 0 associations, 0 divisions, 78 matchs</translation>
    </message>
    <message>
        <source>6 teams, 0 conferences, 0 divisions, 70 Games</source>
        <translation>6 équipes, 0 associations, 0 divisions, 70 matchs</translation>
    </message>
    <message>
        <source>6 teams, 0 conferences, 0 divisions, 60 Games</source>
        <translation>6 équipes, 0 associations, 0 divisions, 60 matchs</translation>
    </message>
    <message>
        <source>Create Game ...</source>
        <translation>Création de la partie…</translation>
    </message>
    <message>
        <source>Create Staff ...</source>
        <translation>Création du personnel…</translation>
    </message>
    <message>
        <source>Create Players ...</source>
        <translation>Création des joueurs…</translation>
    </message>
    <message>
        <source>Create Drafts ...</source>
        <translation>Création des repêchages…</translation>
    </message>
    <message>
        <source>Prepare Teams ...</source>
        <translation>Préparation des équipes…</translation>
    </message>
    <message>
        <source>Create Events ...</source>
        <translation>Création des événements…</translation>
    </message>
    <message>
        <source>Create Initial Draft ...</source>
        <translation>Création du premier repêchage…</translation>
    </message>
    <message>
        <source>SET PLAYOFFS OPTIONS (%1)</source>
        <translation>OPTIONS DES SÉRIES (%1)</translation>
    </message>
    <message>
        <source>The salary floor (%1) lies above the salary cap (%2). Lower the floor or raise the cap.</source>
        <translation>Le plancher salarial (%1) dépasse le plafond salarial (%2). Abaissez le plancher ou relevez le plafond.</translation>
    </message>
    <message>
        <source>The salary floor (%1) must lie at least %2 below the salary cap (%3), so that a club can dress a team at the minimum salary beside its stars.</source>
        <translation>Le plancher salarial (%1) doit être inférieur d&apos;au moins %2 au plafond salarial (%3), pour qu&apos;un club puisse compléter sa formation au salaire minimum autour de ses vedettes.</translation>
    </message>
    <message>
        <source>The clubs start from free agents and could pay about %1 for their rosters: a salary floor of %2 lies out of their reach.</source>
        <translation>Les clubs partent d&apos;agents libres et pourraient payer environ %1 pour leur effectif : un plancher salarial de %2 est hors de leur portée.</translation>
    </message>
    <message>
        <source>The draft&apos;s minimum age (%1) lies above its maximum age (%2).</source>
        <translation>L&apos;âge minimum du repêchage (%1) dépasse son âge maximum (%2).</translation>
    </message>
    <message>
        <source>Copy Files ...</source>
        <translation>Copie des fichiers…</translation>
    </message>
    <message>
        <source>Load Continents ...</source>
        <translation>Chargement des continents…</translation>
    </message>
    <message>
        <source>Load Players ...</source>
        <translation>Chargement des joueurs…</translation>
    </message>
    <message>
        <source>League Cup</source>
        <translation>Coupe de la ligue</translation>
    </message>
    <message>
        <source>Load Teams ...</source>
        <translation>Chargement des équipes…</translation>
    </message>
    <message>
        <source>Load Rules ...</source>
        <translation>Chargement des règles…</translation>
    </message>
    <message>
        <source>Load Playoffs ...</source>
        <translation>Chargement des séries…</translation>
    </message>
    <message>
        <source>Import Names ...</source>
        <translation>Importation des noms…</translation>
    </message>
    <message>
        <source>Regular Season Start</source>
        <translation>Début de la saison</translation>
    </message>
    <message>
        <source>Preseason Start</source>
        <translation>Début de la pré-saison</translation>
    </message>
    <message>
        <source>Free Agents File</source>
        <translation>Marché des autonomes</translation>
    </message>
    <message>
        <source>Initial Draft</source>
        <translation>Repêchage initial</translation>
    </message>
    <message>
        <source>Division %1 Name</source>
        <translation>Nom de la division %1</translation>
    </message>
    <message>
        <source>Conference %1 Name</source>
        <translation>Nom de la conférence %1</translation>
    </message>
    <message>
        <source>League</source>
        <translation>Ligue</translation>
    </message>
    <message>
        <source>Confs Separate</source>
        <translation>Conf. séparées</translation>
    </message>
    <message>
        <source>Divs Separate</source>
        <translation>Div. séparées</translation>
    </message>
    <message>
        <source>Hist. NHL</source>
        <translation>LNH hist.</translation>
    </message>
    <message>
        <source>SET LEAGUE RULES (%1)</source>
        <translation>RÈGLES DE LA LIGUE (%1)</translation>
    </message>
</context>
<context>
    <name>StartGameDialog</name>
    <message>
        <source>Select Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Database Name:</source>
        <translation>Nom de la base :</translation>
    </message>
    <message>
        <source>Database Author:</source>
        <translation>Auteur de la base :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>No database was found in the folder %1.</source>
        <translation>Aucune base de données dans le dossier %1.</translation>
    </message>
    <message>
        <source>League Detail</source>
        <translation>Détail des ligues</translation>
    </message>
    <message>
        <source>League</source>
        <translation>Ligue</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Low Detail</source>
        <translation>Détail faible</translation>
    </message>
    <message>
        <source>Medium Detail</source>
        <translation>Détail moyen</translation>
    </message>
    <message>
        <source>Full Detail</source>
        <translation>Détail complet</translation>
    </message>
    <message>
        <source>Create User</source>
        <translation>Créer le manager</translation>
    </message>
    <message>
        <source>Game Name</source>
        <translation>Nom de la partie</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom de famille</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Surnom</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationalité</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>General Manager</source>
        <translation>Directeur général</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Entraîneur</translation>
    </message>
    <message>
        <source>Playing Experience</source>
        <translation>Expérience de joueur</translation>
    </message>
    <message>
        <source>Non-Professional</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Semi-Professional</source>
        <translation>Semi-professionnel</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionnel</translation>
    </message>
    <message>
        <source>Favourite Team</source>
        <translation>Équipe favorite</translation>
    </message>
    <message>
        <source>Can be fired</source>
        <translation>Peut être congédié</translation>
    </message>
    <message>
        <source>Select a team</source>
        <translation>Choisissez une équipe</translation>
    </message>
    <message>
        <source>No Team</source>
        <translation>Aucune équipe</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Mental</source>
        <translation>Mental</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Physique</translation>
    </message>
    <message>
        <source>Offensive</source>
        <translation>Offensif</translation>
    </message>
    <message>
        <source>Defensive</source>
        <translation>Défensif</translation>
    </message>
    <message>
        <source>Goalie</source>
        <translation>Gardien</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Shoots</source>
        <translation>Lance</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The new world could not be written to %1.</source>
        <translation>Le nouveau monde n&apos;a pas pu être enregistré dans %1.</translation>
    </message>
    <message>
        <source>No database was found.</source>
        <translation>Aucune base de données trouvée.</translation>
    </message>
    <message>
        <source>The database file %1 is damaged and cannot be read.</source>
        <translation>Le fichier de base %1 est endommagé et illisible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>GM / Head Coach</source>
        <translation>DG / Entraîneur-chef</translation>
    </message>
    <message>
        <source>Create World</source>
        <translation>Création du monde</translation>
    </message>
    <message>
        <source>Generate Attributes</source>
        <translation>Création des attributs</translation>
    </message>
    <message>
        <source>Create Contracts</source>
        <translation>Création des contrats</translation>
    </message>
    <message>
        <source>Process Teams</source>
        <translation>Traitement des équipes</translation>
    </message>
    <message>
        <source>Regular Season Start</source>
        <translation>Début de la saison</translation>
    </message>
    <message>
        <source>Preseason Start</source>
        <translation>Début de la pré-saison</translation>
    </message>
    <message>
        <source>Trading Deadline</source>
        <translation>Date limite des échanges</translation>
    </message>
    <message>
        <source>Transfer Deadline</source>
        <translation>Date limite des transferts</translation>
    </message>
    <message>
        <source>Free Agents File</source>
        <translation>Marché des autonomes</translation>
    </message>
    <message>
        <source>Offer Sheets</source>
        <translation>Offres hostiles</translation>
    </message>
    <message>
        <source>Agg</source>
        <translation>Agr</translation>
    </message>
    <message>
        <source>Bra</source>
        <translation>Cou</translation>
    </message>
    <message>
        <source>Det</source>
        <translation>Dét</translation>
    </message>
    <message>
        <source>Tea</source>
        <translation>EsE</translation>
    </message>
    <message>
        <source>Lea</source>
        <translation>Lea</translation>
    </message>
    <message>
        <source>Tem</source>
        <translation>Tem</translation>
    </message>
    <message>
        <source>Coa</source>
        <translation>Réc</translation>
    </message>
    <message>
        <source>Acc</source>
        <translation>Acc</translation>
    </message>
    <message>
        <source>Agi</source>
        <translation>Agi</translation>
    </message>
    <message>
        <source>Bal</source>
        <translation>Équ</translation>
    </message>
    <message>
        <source>Spe</source>
        <translation>Vit</translation>
    </message>
    <message>
        <source>Sta</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Str</source>
        <translation>For</translation>
    </message>
    <message>
        <source>Fig</source>
        <translation>Com</translation>
    </message>
    <message>
        <source>GRe</source>
        <translation>Réf</translation>
    </message>
    <message>
        <source>GSt</source>
        <translation>EnG</translation>
    </message>
    <message>
        <source>Scr</source>
        <translation>Écr</translation>
    </message>
    <message>
        <source>GOp</source>
        <translation>Dém</translation>
    </message>
    <message>
        <source>Pas</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Puc</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>ShA</source>
        <translation>PTi</translation>
    </message>
    <message>
        <source>ShR</source>
        <translation>PoT</translation>
    </message>
    <message>
        <source>OfR</source>
        <translation>LOf</translation>
    </message>
    <message>
        <source>Che</source>
        <translation>Éch</translation>
    </message>
    <message>
        <source>Fac</source>
        <translation>MeJ</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Phy</translation>
    </message>
    <message>
        <source>ShB</source>
        <translation>BTi</translation>
    </message>
    <message>
        <source>Pok</source>
        <translation>Har</translation>
    </message>
    <message>
        <source>DeR</source>
        <translation>LDé</translation>
    </message>
    <message>
        <source>Blo</source>
        <translation>Bou</translation>
    </message>
    <message>
        <source>Glo</source>
        <translation>Mit</translation>
    </message>
    <message>
        <source>Reb</source>
        <translation>Reb</translation>
    </message>
    <message>
        <source>Rec</source>
        <translation>Rcp</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>MTo</source>
        <translation>FMe</translation>
    </message>
    <message>
        <source>Ska</source>
        <translation>Pat</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuelle</translation>
    </message>
    <message>
        <source>Opening Day</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Historical</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>StartHistoricalDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Old Database Version!</source>
        <translation>Ancienne version de la base !</translation>
    </message>
    <message>
        <source>This save is from an old version. Please start a new game.</source>
        <translation>Cette sauvegarde provient d&apos;une ancienne version. Veuillez commencer une nouvelle partie.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>The historical start set is damaged and cannot be read.</source>
        <translation>Le jeu de départ historique est endommagé et illisible.</translation>
    </message>
    <message>
        <source>Invalid Database Version!</source>
        <translation>Version de base invalide !</translation>
    </message>
    <message>
        <source>Select a Historical Season:</source>
        <translation>Choisissez une saison historique :</translation>
    </message>
    <message>
        <source>Start Year</source>
        <translation>Année de départ</translation>
    </message>
    <message>
        <source>Retire player in actual year</source>
        <translation>Retraite des joueurs l&apos;année réelle</translation>
    </message>
    <message>
        <source>Automatically expand league</source>
        <translation>Expansion automatique de la ligue</translation>
    </message>
    <message>
        <source>Hold expansion draft</source>
        <translation>Tenir un repêchage d&apos;expansion</translation>
    </message>
    <message>
        <source>Draft Rookies</source>
        <translation>Repêcher les recrues</translation>
    </message>
    <message>
        <source>Generate Rookies at Age 17</source>
        <translation>Créer les recrues à 17 ans</translation>
    </message>
    <message>
        <source>Player development...</source>
        <translation>Progression des joueurs…</translation>
    </message>
    <message>
        <source>Enter a name for the game</source>
        <translation>Donnez un nom à la partie</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>The historical start set offers no season before the current one.</source>
        <translation>Le jeu de départ historique n&apos;offre aucune saison avant la saison en cours.</translation>
    </message>
    <message>
        <source>Invalid Game Name!</source>
        <translation>Nom de partie invalide !</translation>
    </message>
    <message>
        <source>This game name already exists!</source>
        <translation>Ce nom de partie existe déjà !</translation>
    </message>
    <message>
        <source>Could not create game folder!</source>
        <translation>Impossible de créer le dossier de la partie !</translation>
    </message>
    <message>
        <source>Could not create graphics folder!</source>
        <translation>Impossible de créer le dossier des images !</translation>
    </message>
    <message>
        <source>Copy Files ...</source>
        <translation>Copie des fichiers…</translation>
    </message>
    <message>
        <source>Load Continents ...</source>
        <translation>Chargement des continents…</translation>
    </message>
    <message>
        <source>Load Players ...</source>
        <translation>Chargement des joueurs…</translation>
    </message>
    <message>
        <source>Load Events ...</source>
        <translation>Chargement des événements…</translation>
    </message>
    <message>
        <source>Import Names ...</source>
        <translation>Importation des noms…</translation>
    </message>
    <message>
        <source>Create World</source>
        <translation>Création du monde</translation>
    </message>
    <message>
        <source>Generate Attributes</source>
        <translation>Création des attributs</translation>
    </message>
    <message>
        <source>Create Contracts</source>
        <translation>Création des contrats</translation>
    </message>
    <message>
        <source>Generate Team Staff</source>
        <translation>Création du personnel des équipes</translation>
    </message>
    <message>
        <source>Team KI</source>
        <translation>IA des équipes</translation>
    </message>
    <message>
        <source>Team History</source>
        <translation>Histoire de l&apos;équipe</translation>
    </message>
    <message>
        <source>Recalculate player ratings before each season</source>
        <translation>Recalculer les cotes avant chaque saison</translation>
    </message>
    <message>
        <source>Use Rimeholt development engine</source>
        <translation>Utiliser le moteur de progression Rimeholt</translation>
    </message>
    <message>
        <source>Regular Season Start</source>
        <translation>Début de la saison</translation>
    </message>
    <message>
        <source>Preseason Start</source>
        <translation>Début de la pré-saison</translation>
    </message>
    <message>
        <source>Trading Deadline</source>
        <translation>Date limite des échanges</translation>
    </message>
    <message>
        <source>Free Agents File</source>
        <translation>Marché des autonomes</translation>
    </message>
    <message>
        <source>Offer Sheets</source>
        <translation>Offres hostiles</translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>WEBSITE</source>
        <translation>SITE WEB</translation>
    </message>
    <message>
        <source>FORUMS</source>
        <translation>FORUMS</translation>
    </message>
    <message>
        <source>CREDITS</source>
        <translation>CRÉDITS</translation>
    </message>
    <message>
        <source>MANUAL</source>
        <translation>MANUEL</translation>
    </message>
    <message>
        <source>Version %1, %2</source>
        <translation>Version %1, %2</translation>
    </message>
    <message>
        <source>Enter a name for the game ...</source>
        <translation>Entrez un nom pour la partie ...</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Charger une partie</translation>
    </message>
    <message>
        <source>No Browser</source>
        <translation>Aucun navigateur</translation>
    </message>
    <message>
        <source>No browser could be started: %1</source>
        <translation>Aucun navigateur n&apos;a pu être lancé : %1</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUER</translation>
    </message>
    <message>
        <source>LOAD GAME</source>
        <translation>CHARGER UNE PARTIE</translation>
    </message>
    <message>
        <source>NEW GAME</source>
        <translation>NOUVELLE PARTIE</translation>
    </message>
    <message>
        <source>HISTORICAL SEASON</source>
        <translation>SAISON HISTORIQUE</translation>
    </message>
    <message>
        <source>CUSTOM LEAGUE</source>
        <translation>LIGUE PERSONNALISÉE</translation>
    </message>
    <message>
        <source>QUICK-START SET</source>
        <translation>DÉPART RAPIDE</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>PRÉFÉRENCES</translation>
    </message>
    <message>
        <source>NEW GAME FROM DATABASE</source>
        <translation>NOUVELLE PARTIE D&apos;UNE BASE</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>start a new game</source>
        <translation>commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>load a game</source>
        <translation>charger une partie</translation>
    </message>
</context>
<context>
    <name>StatsBox</name>
    <message>
        <source>GAME STATS</source>
        <translation>STATS DU MATCH</translation>
    </message>
    <message>
        <source>STAT</source>
        <translation>STAT</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Buts</translation>
    </message>
    <message>
        <source>Powerplays</source>
        <translation>Avantages numériques</translation>
    </message>
    <message>
        <source>PP Goals</source>
        <translation>Buts en avantage</translation>
    </message>
    <message>
        <source>SH Goals</source>
        <translation>Buts en désavantage</translation>
    </message>
    <message>
        <source>Shots</source>
        <translation>Tirs</translation>
    </message>
    <message>
        <source>Shots Blocked</source>
        <translation>Tirs bloqués</translation>
    </message>
    <message>
        <source>Shots Missed</source>
        <translation>Tirs ratés</translation>
    </message>
    <message>
        <source>Faceoffs Won</source>
        <translation>Mises en jeu gagnées</translation>
    </message>
    <message>
        <source>Giveaways</source>
        <translation>Revirements</translation>
    </message>
    <message>
        <source>Takeaways</source>
        <translation>Récupérations</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Mises en échec</translation>
    </message>
    <message>
        <source>Penalty Minutes</source>
        <translation>Minutes de pénalité</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>RANK</source>
        <translation>RANG</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>JOUEUR</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>PJ</translation>
    </message>
</context>
<context>
    <name>TacticsPage</name>
    <message>
        <source>LINES SETTINGS</source>
        <translation>TRIOS</translation>
    </message>
    <message>
        <source>TEAM SETTINGS</source>
        <translation>ÉQUIPE</translation>
    </message>
    <message>
        <source>SELECTED LINE</source>
        <translation>TRIO CHOISI</translation>
    </message>
    <message>
        <source>ZONE ASSIGNMENT</source>
        <translation>ZONES</translation>
    </message>
    <message>
        <source>Offensive Settings</source>
        <translation>Attaque</translation>
    </message>
    <message>
        <source>Defensive Settings</source>
        <translation>Défense</translation>
    </message>
    <message>
        <source>While your team is in possession of the puck in that zone.</source>
        <translation>Quand votre équipe a la rondelle dans cette zone.</translation>
    </message>
    <message>
        <source>While the opposing team is in possession of the puck in that zone.</source>
        <translation>Quand l&apos;adversaire a la rondelle dans cette zone.</translation>
    </message>
    <message>
        <source>Your players&apos; assigned locations while your team is in possession of the puck in that zone. The left side of this diagram is always the defensive zone of the team controlling the puck.  Click and drag a player&apos;s number to change his zone.</source>
        <translation>Les positions de vos joueurs quand votre équipe a la rondelle dans cette zone. La gauche du schéma est toujours la zone défensive de l&apos;équipe qui contrôle la rondelle. Glissez le numéro d&apos;un joueur pour changer sa zone.</translation>
    </message>
    <message>
        <source>Your players&apos; assigned locations while the opposing team is in possession of the puck in that zone. The left side of this diagram is always the defensive zone of the team controlling the puck.  Click and drag a player&apos;s number to change his zone.</source>
        <translation>Les positions de vos joueurs quand l&apos;adversaire a la rondelle dans cette zone. La gauche du schéma est toujours la zone défensive de l&apos;équipe qui contrôle la rondelle. Glissez le numéro d&apos;un joueur pour changer sa zone.</translation>
    </message>
    <message>
        <source>1st Line</source>
        <translation>1er trio</translation>
    </message>
    <message>
        <source>2nd Line</source>
        <translation>2e trio</translation>
    </message>
    <message>
        <source>3rd Line</source>
        <translation>3e trio</translation>
    </message>
    <message>
        <source>4th Line</source>
        <translation>4e trio</translation>
    </message>
    <message>
        <source>1st PP 5 on 4</source>
        <translation>1re AN 5 contre 4</translation>
    </message>
    <message>
        <source>2nd PP 5 on 4</source>
        <translation>2e AN 5 contre 4</translation>
    </message>
    <message>
        <source>1st PP 5 on 3</source>
        <translation>1re AN 5 contre 3</translation>
    </message>
    <message>
        <source>2nd PP 5 on 3</source>
        <translation>2e AN 5 contre 3</translation>
    </message>
    <message>
        <source>1st PK 4 on 5</source>
        <translation>1re DN 4 contre 5</translation>
    </message>
    <message>
        <source>2nd PK 4 on 5</source>
        <translation>2e DN 4 contre 5</translation>
    </message>
    <message>
        <source>3rd PK 4 on 5</source>
        <translation>3e DN 4 contre 5</translation>
    </message>
    <message>
        <source>1st PK 3 on 5</source>
        <translation>1re DN 3 contre 5</translation>
    </message>
    <message>
        <source>2nd PK 3 on 5</source>
        <translation>2e DN 3 contre 5</translation>
    </message>
    <message>
        <source>1st 4 on 4</source>
        <translation>1re 4 contre 4</translation>
    </message>
    <message>
        <source>2nd 4 on 4</source>
        <translation>2e 4 contre 4</translation>
    </message>
    <message>
        <source>Not used in games</source>
        <translation>Non utilisé en match</translation>
    </message>
    <message>
        <source>TACTICAL CHOICES</source>
        <translation>CHOIX TACTIQUES</translation>
    </message>
    <message>
        <source>Shoot/Pass Preference</source>
        <translation>Tir ou passe</translation>
    </message>
    <message>
        <source>Whether your team tends to shoot at every opportunity, or prefers to pass to improve the scoring chance.</source>
        <translation>Si votre équipe tire à chaque occasion ou préfère passer pour améliorer la chance de marquer.</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Tirer</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutre</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Physical Instructions</source>
        <translation>Jeu physique</translation>
    </message>
    <message>
        <source>Whether your team plays physically at the risk of more penalties, or backs off to lower the odds of being penalized.</source>
        <translation>Si votre équipe joue physique au risque de plus de pénalités, ou se retient pour en écoper moins.</translation>
    </message>
    <message>
        <source>Avoid Penalties</source>
        <translation>Éviter les pénalités</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Jeu normal</translation>
    </message>
    <message>
        <source>Physical Play</source>
        <translation>Jeu robuste</translation>
    </message>
    <message>
        <source>Offensive Zone Entry</source>
        <translation>Entrée en zone offensive</translation>
    </message>
    <message>
        <source>Whether you prefer to skate the puck into the zone, set up a pass near the blueline, or dump the puck in and attempt to recover it.</source>
        <translation>Si vous préférez entrer en zone en patinant avec la rondelle, faire une passe près de la ligne bleue, ou dégager la rondelle au fond et tenter de la récupérer.</translation>
    </message>
    <message>
        <source>Dump</source>
        <translation>Dégager</translation>
    </message>
    <message>
        <source>Skate</source>
        <translation>Patiner</translation>
    </message>
    <message>
        <source>Checking Effort</source>
        <translation>Échec avant</translation>
    </message>
    <message>
        <source>The level at which you pressure the puck carrier; more active pressure increases the likelihood of a turnover but also leaves you more vulnerable to defensive breakdowns.</source>
        <translation>L&apos;intensité de la pression sur le porteur de la rondelle ; plus de pression provoque plus de revirements mais expose davantage aux erreurs défensives.</translation>
    </message>
    <message>
        <source>Very Passive</source>
        <translation>Très passif</translation>
    </message>
    <message>
        <source>Passive</source>
        <translation>Passif</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Very Active</source>
        <translation>Très actif</translation>
    </message>
    <message>
        <source>Offensive Risk-Taking</source>
        <translation>Risque offensif</translation>
    </message>
    <message>
        <source>The number of offensive risks you take; more risks lead to more scoring, but also to more turnovers by your team.</source>
        <translation>Le nombre de risques pris en attaque ; plus de risques donnent plus de buts, mais aussi plus de revirements.</translation>
    </message>
    <message>
        <source>Very Low-Risk</source>
        <translation>Très prudent</translation>
    </message>
    <message>
        <source>Low-Risk</source>
        <translation>Prudent</translation>
    </message>
    <message>
        <source>High-Risk</source>
        <translation>Risqué</translation>
    </message>
    <message>
        <source>Very High-Risk</source>
        <translation>Très risqué</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>The pace of the game you attempt to enforce while controlling the puck; slower tempos will make your team&apos;s actions take slightly longer.</source>
        <translation>Le rythme que votre équipe impose avec la rondelle ; un rythme plus lent allonge un peu chacune de ses actions.</translation>
    </message>
    <message>
        <source>Very Low</source>
        <translation>Très bas</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Très élevé</translation>
    </message>
    <message>
        <source>ICETIME TARGET</source>
        <translation>TEMPS DE GLACE VISÉ</translation>
    </message>
    <message>
        <source>Pull Goalie (Down by 1 Goal)</source>
        <translation>Retirer le gardien (1 but de retard)</translation>
    </message>
    <message>
        <source>Pull Goalie (Down by 2 Goals)</source>
        <translation>Retirer le gardien (2 buts de retard)</translation>
    </message>
    <message>
        <source>Shot Targeting</source>
        <translation>Cible des tirs</translation>
    </message>
    <message>
        <source>The number of minutes your assistant will attempt to use the forwards listed below.  This may vary according in response to changing game situations like penalties, ejections, and injuries.</source>
        <translation>Le nombre de minutes pendant lesquelles votre adjoint tentera d&apos;utiliser les attaquants ci-dessous. Cela peut varier selon le match : pénalités, expulsions et blessures.</translation>
    </message>
    <message>
        <source>The number of minutes your assistant will attempt to use the defencemen listed below.  This may vary according in response to changing game situations like penalties, ejections, and injuries.</source>
        <translation>Le nombre de minutes pendant lesquelles votre adjoint tentera d&apos;utiliser les défenseurs ci-dessous. Cela peut varier selon le match : pénalités, expulsions et blessures.</translation>
    </message>
    <message>
        <source>The percentage of time your assistant will attempt to use the forwards listed below on the power play.  This may vary according in response to changing game situations like penalties, ejections, and injuries.</source>
        <translation>La part du temps en avantage numérique pendant laquelle votre adjoint tentera d&apos;utiliser les attaquants ci-dessous. Cela peut varier selon le match : pénalités, expulsions et blessures.</translation>
    </message>
    <message>
        <source>The percentage of time your assistant will attempt to use the defencemen listed below in this situation.  This may vary in response to changing game situations like penalties, ejections, and injuries.</source>
        <translation>La part du temps pendant laquelle votre adjoint tentera d&apos;utiliser les défenseurs ci-dessous dans cette situation. Cela peut varier selon le match : pénalités, expulsions et blessures.</translation>
    </message>
    <message>
        <source>Forwards (Minutes)</source>
        <translation>Attaquants (minutes)</translation>
    </message>
    <message>
        <source>Defender (Minutes)</source>
        <translation>Défenseurs (minutes)</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Très rapide</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Très lent</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>High-Glove</source>
        <translation>Haut mitaine</translation>
    </message>
    <message>
        <source>High-Stick</source>
        <translation>Haut bouclier</translation>
    </message>
    <message>
        <source>Low Shots</source>
        <translation>Tirs bas</translation>
    </message>
    <message>
        <source>Forwards (%)</source>
        <translation>Attaquants (%)</translation>
    </message>
    <message>
        <source>Defender (%)</source>
        <translation>Défenseurs (%)</translation>
    </message>
    <message>
        <source>Defencemen (Minutes)</source>
        <translation>Défenseurs (minutes)</translation>
    </message>
    <message>
        <source>Defencemen (%)</source>
        <translation>Défenseurs (%)</translation>
    </message>
</context>
<context>
    <name>TacticsScreen</name>
    <message>
        <source>LINEUP</source>
        <translation>TRIOS</translation>
    </message>
    <message>
        <source>TACTICS</source>
        <translation>TACTIQUE</translation>
    </message>
    <message>
        <source>SAVE TEMPLATE</source>
        <translation>MODÈLE</translation>
    </message>
    <message>
        <source>Stores this club&apos;s tactics, its zone assignments included, as a new template.</source>
        <translation>Enregistre la tactique de cette équipe, répartition des zones comprise, comme nouveau modèle.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>%1 Saved</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ROSTER</source>
        <translation>EFFECTIF</translation>
    </message>
</context>
<context>
    <name>TeamEditScreen</name>
    <message>
        <source>Very Small</source>
        <translation>Très petit</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Very Big</source>
        <translation>Très grand</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Immense</translation>
    </message>
    <message>
        <source>Disloyal</source>
        <translation>Infidèle</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Loyal</source>
        <translation>Fidèle</translation>
    </message>
    <message>
        <source>Very Loyal</source>
        <translation>Très fidèle</translation>
    </message>
    <message>
        <source>Fanatic</source>
        <translation>Fanatique</translation>
    </message>
    <message>
        <source>EDIT TEAM</source>
        <translation>MODIFIER</translation>
    </message>
    <message>
        <source>TEAM DETAILS</source>
        <translation>DÉTAILS DE L&apos;ÉQUIPE</translation>
    </message>
    <message>
        <source>Team Name</source>
        <translation>Nom de l&apos;équipe</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Surnom</translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation>Abréviation</translation>
    </message>
    <message>
        <source>Nick First</source>
        <translation>Surnom d&apos;abord</translation>
    </message>
    <message>
        <source>Use Always Nick</source>
        <translation>Toujours le surnom</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Market Size</source>
        <translation>Taille du marché</translation>
    </message>
    <message>
        <source>Fan Loyalty</source>
        <translation>Fidélité des partisans</translation>
    </message>
    <message>
        <source>Arena</source>
        <translation>Patinoire</translation>
    </message>
    <message>
        <source>Basis Attendance</source>
        <translation>Assistance de base</translation>
    </message>
    <message>
        <source>Primary Color</source>
        <translation>Couleur principale</translation>
    </message>
    <message>
        <source>Secondary Color</source>
        <translation>Couleur secondaire</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>SELECT COLOR</source>
        <translation>COULEUR</translation>
    </message>
    <message>
        <source>ARENA</source>
        <translation>ARÉNA</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacité</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>(higher -&gt; better)</source>
        <translation>(plus haut = meilleur)</translation>
    </message>
    <message>
        <source>Luxury Boxes</source>
        <translation>Loges</translation>
    </message>
    <message>
        <source>DRAFT:</source>
        <translation>REPÊCHAGE :</translation>
    </message>
    <message>
        <source>SAVE CHANGES</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <source>Use Nickname in front of Name</source>
        <translation>Surnom devant le nom</translation>
    </message>
    <message>
        <source>Use Nickname instead of Name</source>
        <translation>Surnom au lieu du nom</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>%1 Round: %2</source>
        <translation>%1 Ronde : %2</translation>
    </message>
</context>
<context>
    <name>TeamHomeScreen</name>
    <message>
        <source>Goals</source>
        <translation>Buts</translation>
    </message>
    <message>
        <source>Assists</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Goals PP</source>
        <translation>Buts AN</translation>
    </message>
    <message>
        <source>Goals SH</source>
        <translation>Buts DN</translation>
    </message>
    <message>
        <source>Goals Against</source>
        <translation>Buts encaissés</translation>
    </message>
    <message>
        <source>Goals Against PP</source>
        <translation>Buts accordés DN</translation>
    </message>
    <message>
        <source>Goals Against SH</source>
        <translation>Buts accordés AN</translation>
    </message>
    <message>
        <source>PP Chances</source>
        <translation>Avantages numériques</translation>
    </message>
    <message>
        <source>SH Chances</source>
        <translation>Désavantages numériques</translation>
    </message>
    <message>
        <source>TEAM HOME</source>
        <translation>ÉQUIPE</translation>
    </message>
    <message>
        <source>SCHEDULE</source>
        <translation>CALENDRIER</translation>
    </message>
    <message>
        <source>SCORING LEADERS</source>
        <translation>MEILLEURS MARQUEURS</translation>
    </message>
    <message>
        <source>CURRENT INJURIES</source>
        <translation>BLESSURES EN COURS</translation>
    </message>
    <message>
        <source>WHO&apos;S HOT?</source>
        <translation>QUI EST EN FORME ?</translation>
    </message>
    <message>
        <source>AFFILIATIONS</source>
        <translation>CLUBS AFFILIÉS</translation>
    </message>
    <message>
        <source>TOP PROSPECTS</source>
        <translation>MEILLEURS ESPOIRS</translation>
    </message>
    <message>
        <source>%1 G, %2 A in %3 GP</source>
        <translation>%1 B, %2 A en %3 PJ</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>No Affiliation</source>
        <translation>Aucun club affilié</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>GP</source>
        <translation>PJ</translation>
    </message>
    <message>
        <source>P</source>
        <translation>PTS</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>NEXT GAMES</source>
        <translation>À VENIR</translation>
    </message>
    <message>
        <source>WHO&apos;S NOT?</source>
        <translation>QUI EST EN PANNE ?</translation>
    </message>
    <message>
        <source>%1 RANKINGS</source>
        <translation>CLASSEMENTS %1</translation>
    </message>
    <message>
        <source>CONFERENCE</source>
        <translation>ASSOCIATION</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
</context>
<context>
    <name>TeamInfoScreen</name>
    <message>
        <source>Team Info</source>
        <translation>Infos équipe</translation>
    </message>
    <message>
        <source>Roster</source>
        <translation>Effectif</translation>
    </message>
    <message>
        <source>League Info</source>
        <translation>Ligue</translation>
    </message>
    <message>
        <source>League</source>
        <translation>Ligue</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conférence</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Finance Info</source>
        <translation>Finances</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>Masse salariale</translation>
    </message>
    <message>
        <source>Budget (Spare)</source>
        <translation>Budget (libre)</translation>
    </message>
    <message>
        <source>Market Size</source>
        <translation>Marché</translation>
    </message>
    <message>
        <source>Fan Loyality</source>
        <translation>Fidélité</translation>
    </message>
    <message>
        <source>Arena Info</source>
        <translation>Aréna</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacité</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Club Seats</source>
        <translation>Loges</translation>
    </message>
    <message>
        <source>Affiliation Info</source>
        <translation>Affiliations</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Affilié à</translation>
    </message>
    <message>
        <source>Affiliation From</source>
        <translation>Club-école</translation>
    </message>
    <message>
        <source>%1:  Team Info</source>
        <translation>%1 :  Infos équipe</translation>
    </message>
</context>
<context>
    <name>TeamMenuDialog</name>
    <message>
        <source>BASICS</source>
        <translation>ESSENTIEL</translation>
    </message>
    <message>
        <source>Team Home Screen</source>
        <translation>Accueil de l&apos;équipe</translation>
    </message>
    <message>
        <source>Scores / Schedule</source>
        <translation>Résultats / Calendrier</translation>
    </message>
    <message>
        <source>MANAGEMENT</source>
        <translation>GESTION</translation>
    </message>
    <message>
        <source>Roster Overview</source>
        <translation>Aperçu de l&apos;effectif</translation>
    </message>
    <message>
        <source>Lines Setup</source>
        <translation>Composition des lignes</translation>
    </message>
    <message>
        <source>Tactics</source>
        <translation>Tactique</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>TRANSACTIONS</source>
        <translation>TRANSACTIONS</translation>
    </message>
    <message>
        <source>Free Agent Center</source>
        <translation>Centre des agents libres</translation>
    </message>
    <message>
        <source>Injury Reserve List</source>
        <translation>Liste des blessés</translation>
    </message>
    <message>
        <source>Waiver</source>
        <translation>Ballottage</translation>
    </message>
    <message>
        <source>Trade Player(s)</source>
        <translation>Échanger des joueurs</translation>
    </message>
    <message>
        <source>Trading Block</source>
        <translation>Joueurs sur le marché</translation>
    </message>
    <message>
        <source>Unsigned Draftees</source>
        <translation>Repêchés non signés</translation>
    </message>
    <message>
        <source>FRONT OFFICE</source>
        <translation>DIRECTION</translation>
    </message>
    <message>
        <source>Team Finances</source>
        <translation>Finances de l&apos;équipe</translation>
    </message>
    <message>
        <source>Salary Obligations</source>
        <translation>Engagements salariaux</translation>
    </message>
    <message>
        <source>Possible Free Agents</source>
        <translation>Agents libres potentiels</translation>
    </message>
    <message>
        <source>Scouting</source>
        <translation>Dépistage</translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Personnel</translation>
    </message>
    <message>
        <source>INFO &amp; REPORTS</source>
        <translation>INFOS &amp; RAPPORTS</translation>
    </message>
    <message>
        <source>Team News</source>
        <translation>Nouvelles de l&apos;équipe</translation>
    </message>
    <message>
        <source>Transaction Report</source>
        <translation>Rapport des transactions</translation>
    </message>
    <message>
        <source>Team History</source>
        <translation>Histoire de l&apos;équipe</translation>
    </message>
    <message>
        <source>Edit Team</source>
        <translation>Modifier l&apos;équipe</translation>
    </message>
</context>
<context>
    <name>TeamScheduleScreen</name>
    <message>
        <source>TEAM HOME</source>
        <translation>ÉQUIPE</translation>
    </message>
    <message>
        <source>SCHEDULE</source>
        <translation>CALENDRIER</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>AWAY TEAM</source>
        <translation>VISITEURS</translation>
    </message>
    <message>
        <source>HOME TEAM</source>
        <translation>LOCAUX</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>POINTAGE</translation>
    </message>
</context>
<context>
    <name>TeamStaffScreen</name>
    <message>
        <source>OWNER</source>
        <translation>PROPRIÉTAIRE</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationalité</translation>
    </message>
    <message>
        <source>Confidence</source>
        <translation>Confiance</translation>
    </message>
    <message>
        <source>Patience</source>
        <translation>Patience</translation>
    </message>
    <message>
        <source>GENERAL MANAGER</source>
        <translation>DIRECTEUR GÉNÉRAL</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>Salaire</translation>
    </message>
    <message>
        <source>Contract Expiry</source>
        <translation>Fin du contrat</translation>
    </message>
    <message>
        <source>HEAD COACH</source>
        <translation>ENTRAÎNEUR-CHEF</translation>
    </message>
    <message>
        <source>STAFF FINANCES</source>
        <translation>FINANCES DU PERSONNEL</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>Masse salariale</translation>
    </message>
    <message>
        <source>Compensation</source>
        <translation>Indemnités</translation>
    </message>
    <message>
        <source>Money Spare</source>
        <translation>Argent disponible</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Scouting</source>
        <translation>Dépistage</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>%1 STAFF</source>
        <translation>PERSONNEL : %1</translation>
    </message>
    <message>
        <source>AVAILABLE STAFF</source>
        <translation>PERSONNEL DISPONIBLE</translation>
    </message>
    <message>
        <source>Release Scout</source>
        <translation>Congédier le dépisteur</translation>
    </message>
    <message>
        <source>Release Head Coach</source>
        <translation>Congédier l&apos;entraîneur-chef</translation>
    </message>
    <message>
        <source>Release Assistant Coach</source>
        <translation>Congédier l&apos;entraîneur adjoint</translation>
    </message>
    <message>
        <source>Hire Scout</source>
        <translation>Embaucher le dépisteur</translation>
    </message>
    <message>
        <source>Hire Assistant Coach</source>
        <translation>Embaucher l&apos;entraîneur adjoint</translation>
    </message>
</context>
<context>
    <name>TeamTransactionsScreen</name>
    <message>
        <source>Free Agent</source>
        <translation>Agent libre</translation>
    </message>
    <message>
        <source>Picked from Waiver</source>
        <translation>Réclamé au ballottage</translation>
    </message>
    <message>
        <source>Retired</source>
        <translation>Retraité</translation>
    </message>
    <message>
        <source>Becomes Free Agent</source>
        <translation>Devient joueur autonome</translation>
    </message>
    <message>
        <source>Contract Extension</source>
        <translation>Prolongation de contrat</translation>
    </message>
    <message>
        <source>To Injury Reserve List</source>
        <translation>Sur la liste des blessés</translation>
    </message>
    <message>
        <source>From Injury Reserve List</source>
        <translation>Retiré de la liste des blessés</translation>
    </message>
    <message>
        <source>Tryout Player</source>
        <translation>Joueur à l&apos;essai</translation>
    </message>
    <message>
        <source>OLD TEAM</source>
        <translation>ANC. ÉQUIPE</translation>
    </message>
    <message>
        <source>NEW TEAM</source>
        <translation>NOUV. ÉQUIPE</translation>
    </message>
    <message>
        <source>TRANSACTION</source>
        <translation>TRANSACTION</translation>
    </message>
    <message>
        <source>Contract Ext. - %1 / %2</source>
        <translation>Prolongation – %1 / %2</translation>
    </message>
</context>
<context>
    <name>TextEngine</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Championship</source>
        <translation>Championnat</translation>
    </message>
    <message>
        <source>Finals</source>
        <translation>Finale</translation>
    </message>
    <message>
        <source>%1 year</source>
        <translation>%1 an</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 ans</translation>
    </message>
</context>
<context>
    <name>TradeOfferScreen</name>
    <message>
        <source>Choose the club to trade with first.</source>
        <translation>Choisissez d&apos;abord le club avec lequel échanger.</translation>
    </message>
    <message>
        <source>%1 - Pos: %2 - Age: %3 - Contract: %4 - Length: %5</source>
        <translation>%1 – pos. : %2 – âge : %3 – contrat : %4 – durée : %5</translation>
    </message>
    <message>
        <source>Offer Trade</source>
        <translation>Proposer</translation>
    </message>
    <message>
        <source>Finalize Trade</source>
        <translation>Conclure</translation>
    </message>
    <message>
        <source>Force Trade</source>
        <translation>Forcer l&apos;échange</translation>
    </message>
    <message>
        <source>TRADE INFO</source>
        <translation>DÉTAILS DE L&apos;ÉCHANGE</translation>
    </message>
    <message>
        <source>Select Team</source>
        <translation>Choisir l&apos;équipe</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Ronde</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Ronde %1</translation>
    </message>
    <message>
        <source>%1 OFFER:</source>
        <translation>OFFRE DES %1 :</translation>
    </message>
    <message>
        <source>Rights: </source>
        <translation>Droits : </translation>
    </message>
    <message>
        <source>Add Player</source>
        <translation>Ajouter un joueur</translation>
    </message>
    <message>
        <source>Add Rights</source>
        <translation>Ajouter des droits</translation>
    </message>
    <message>
        <source>Add Pick</source>
        <translation>Ajouter un choix</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>The offer is far too weak and you have to offer much more.</source>
        <translation>L&apos;offre est beaucoup trop faible, il faut offrir bien davantage.</translation>
    </message>
    <message>
        <source>The offer is too weak. You have to increase your offer to make this possible.</source>
        <translation>L&apos;offre est trop faible. Vous devez l&apos;améliorer pour que ce soit possible.</translation>
    </message>
    <message>
        <source>This is an interesting offer but you have to increase your offer a little.</source>
        <translation>C&apos;est une offre intéressante, mais il faut l&apos;améliorer un peu.</translation>
    </message>
    <message>
        <source>Ok, let&apos;s make a deal.</source>
        <translation>D&apos;accord, marché conclu.</translation>
    </message>
    <message>
        <source>Please finalize the trade.</source>
        <translation>Veuillez conclure l&apos;échange.</translation>
    </message>
    <message>
        <source>Please make your trade offer!</source>
        <translation>Faites votre offre d&apos;échange !</translation>
    </message>
    <message>
        <source>This offer is accepted!</source>
        <translation>Cette offre est acceptée !</translation>
    </message>
    <message>
        <source>This offer is void: a club of it no longer exists.</source>
        <translation>Cette offre est caduque : un des clubs n&apos;existe plus.</translation>
    </message>
    <message>
        <source>This offer is void: a player, a right or a pick of it has changed clubs since.</source>
        <translation>Cette offre est caduque : un joueur, un droit ou un choix a changé de club depuis.</translation>
    </message>
    <message>
        <source>This offer is void: the %1 no longer have the money for it.</source>
        <translation>Cette offre est caduque : les %1 n&apos;en ont plus les moyens.</translation>
    </message>
    <message>
        <source>This offer is void: trading is closed in the %1.</source>
        <translation>Cette offre est caduque : les échanges sont fermés dans la %1.</translation>
    </message>
    <message>
        <source>Trade Offer</source>
        <translation>Offre d&apos;échange</translation>
    </message>
    <message numerus="yes">
        <source>Your offer has been sent to the %1.
Their answer will reach you in %n day(s).</source>
        <translation>
            <numerusform>Votre offre a été envoyée aux %1.
Leur réponse vous parviendra dans %n jour.</numerusform>
            <numerusform>Votre offre a été envoyée aux %1.
Leur réponse vous parviendra dans %n jours.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The transfer fee is agreed. You may now offer %1 a contract.</source>
        <translation>L&apos;indemnité de transfert est convenue. Vous pouvez maintenant offrir un contrat à %1.</translation>
    </message>
    <message>
        <source>The trade between the %1 and the %2 is complete.</source>
        <translation>L&apos;échange entre les %1 et les %2 est conclu.</translation>
    </message>
    <message>
        <source>To the %1: %2</source>
        <translation>Aux %1 : %2</translation>
    </message>
    <message>
        <source>The trade could not be carried out.</source>
        <translation>L&apos;échange n&apos;a pas pu être effectué.</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Échange</translation>
    </message>
    <message>
        <source>Money: %1</source>
        <translation>Argent : %1</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>%1 is using his No Trade Clause!</source>
        <translation>%1 invoque sa clause de non-échange !</translation>
    </message>
    <message>
        <source>%1 have already %2 players under contract.</source>
        <translation>%1 ont déjà %2 joueurs sous contrat.</translation>
    </message>
</context>
<context>
    <name>TrainingScreen</name>
    <message>
        <source>Physical</source>
        <translation>Physique</translation>
    </message>
    <message>
        <source>Offense</source>
        <translation>Attaque</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Défenseurs</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Tir</translation>
    </message>
    <message>
        <source>Technique</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>Tactic</source>
        <translation>Tactique</translation>
    </message>
    <message>
        <source>Goalie Physical</source>
        <translation>Gardien : physique</translation>
    </message>
    <message>
        <source>Goalie Technique</source>
        <translation>Gardien : technique</translation>
    </message>
    <message>
        <source>ROSTER</source>
        <translation>EFFECTIF</translation>
    </message>
    <message>
        <source>LINEUP</source>
        <translation>TRIOS</translation>
    </message>
    <message>
        <source>TACTICS</source>
        <translation>TACTIQUE</translation>
    </message>
    <message>
        <source>NO INFO AVAILABLE</source>
        <translation>AUCUNE INFO DISPONIBLE</translation>
    </message>
    <message>
        <source>Regular Season</source>
        <translation>Saison régulière</translation>
    </message>
    <message>
        <source>Playoffs</source>
        <translation>Séries éliminatoires</translation>
    </message>
    <message>
        <source>SCHEDULE</source>
        <translation>CAL.</translation>
    </message>
    <message>
        <source>INTENSITY</source>
        <translation>INTENSITÉ</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>ASSISTANT COACH</source>
        <translation>ENTRAÎNEUR ADJOINT</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Programme :</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensité :</translation>
    </message>
    <message>
        <source>Assistant Coach: %1</source>
        <translation>Entraîneur adjoint : %1</translation>
    </message>
    <message>
        <source>Assign %1</source>
        <translation>Affecter %1</translation>
    </message>
</context>
<context>
    <name>TransferCenterScreen</name>
    <message>
        <source>FREE AGENTS</source>
        <translation>AGENTS LIBRES</translation>
    </message>
    <message>
        <source>FA SIGNINGS BY TEAM</source>
        <translation>AUTONOMES SIGNÉS</translation>
    </message>
    <message>
        <source>Press ESC or click to stop sim!</source>
        <translation>Échap ou clic pour arrêter !</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTRE</translation>
    </message>
    <message>
        <source>FINANCES</source>
        <translation>FINANCES</translation>
    </message>
    <message>
        <source>Player Payroll</source>
        <translation>Masse salariale</translation>
    </message>
    <message>
        <source>Offered Contracts</source>
        <translation>Contrats offerts</translation>
    </message>
    <message>
        <source>Money for FAs</source>
        <translation>Pour autonomes</translation>
    </message>
    <message>
        <source>Payroll Active Roster</source>
        <translation>Masse sal. active</translation>
    </message>
    <message>
        <source>Salary Cap</source>
        <translation>Plafond salarial</translation>
    </message>
    <message>
        <source>Offered Cap Hit</source>
        <translation>Impact offert</translation>
    </message>
    <message>
        <source>Salary Cap Spare</source>
        <translation>Marge au plafond</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>SIGNINGS</source>
        <translation>SIGNATURES</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>ÉQ.</translation>
    </message>
    <message>
        <source>ANNUAL</source>
        <translation>ANNUEL</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>YEARS</source>
        <translation>ANS</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>OPEN OFFERS</source>
        <translation>OFFRES EN COURS</translation>
    </message>
    <message>
        <source>TOP</source>
        <translation>TOP</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>ACTIF</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>Remove From Shortlist</source>
        <translation>Retirer de la liste de suivi</translation>
    </message>
    <message>
        <source>Add To Shortlist</source>
        <translation>Ajouter à la liste de suivi</translation>
    </message>
    <message>
        <source>Offer Contract</source>
        <translation>Proposer un contrat</translation>
    </message>
    <message>
        <source>Remove Offer</source>
        <translation>Retirer l&apos;offre</translation>
    </message>
    <message>
        <source>New Offer</source>
        <translation>Nouvelle offre</translation>
    </message>
</context>
<context>
    <name>TransferSummaryScreen</name>
    <message>
        <source>TEAMS / VALUE GAINED</source>
        <translation>ÉQUIPES / VALEUR GAGNÉE</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Échange</translation>
    </message>
    <message>
        <source>Free agency</source>
        <translation>Marché des joueurs autonomes</translation>
    </message>
    <message>
        <source> Player Added</source>
        <translation> Joueur acquis</translation>
    </message>
    <message>
        <source> Player Lost</source>
        <translation> Joueur perdu</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Val.</source>
        <translation>Val.</translation>
    </message>
    <message>
        <source>  Total: %1</source>
        <translation>  Total : %1</translation>
    </message>
    <message>
        <source>  Total: %1 Players</source>
        <translation>  Total : %1 joueurs</translation>
    </message>
</context>
<context>
    <name>UnsignedDrafteesScreen</name>
    <message>
        <source>FILTER</source>
        <translation>FILTRE</translation>
    </message>
</context>
<context>
    <name>UpperArea</name>
    <message>
        <source>In a game of several managers only a commissioner plays the days on: tick &quot;Commissioner Mode&quot; in the Manager Options.</source>
        <translation>Dans une partie à plusieurs directeurs, seul un commissaire fait avancer les jours : cochez « Mode commissaire » dans les Options du directeur.</translation>
    </message>
    <message>
        <source>Search player</source>
        <translation>Chercher un joueur</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>JOUER</translation>
    </message>
    <message>
        <source>GAME</source>
        <translation>PARTIE</translation>
    </message>
    <message>
        <source>LOADED GAME:</source>
        <translation>PARTIE :</translation>
    </message>
    <message>
        <source>UNEMPLOYED</source>
        <translation>SANS EMPLOI</translation>
    </message>
    <message>
        <source>Free Agent</source>
        <translation>Agent libre</translation>
    </message>
    <message>
        <source>GAME SETUP</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>HOCKEY NEWS NETWORK</source>
        <translation>HOCKEY NEWS NETWORK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>You have to answer a PM!</source>
        <translation>Vous devez répondre à un message personnel !</translation>
    </message>
    <message>
        <source>Auto-Save</source>
        <translation>Sauvegarde automatique</translation>
    </message>
    <message>
        <source>Back to the previous screen</source>
        <translation>Retour à l&apos;écran précédent</translation>
    </message>
    <message>
        <source>Forward to the next screen</source>
        <translation>Aller à l&apos;écran suivant</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Search for a player</source>
        <translation>Rechercher un joueur</translation>
    </message>
    <message>
        <source>%1 is claimed by the %2</source>
        <translation>%1 est réclamé par les %2</translation>
    </message>
    <message>
        <source>You have successfully claimed %1</source>
        <translation>Vous avez réclamé %1 avec succès</translation>
    </message>
    <message>
        <source>You need a least %1 player(s) under the age of %2</source>
        <translation>Il vous faut au moins %1 joueur(s) de moins de %2 ans</translation>
    </message>
    <message>
        <source>%1 has a day-to-day injury! Please check your lineup.</source>
        <translation>%1 est blessé au jour le jour ! Veuillez vérifier votre alignement.</translation>
    </message>
    <message>
        <source>%1 is injured! Please check your lineup.</source>
        <translation>%1 est blessé ! Veuillez vérifier votre alignement.</translation>
    </message>
    <message>
        <source>%1 is ready to return from the injury list!</source>
        <translation>%1 est prêt à revenir de la liste des blessés !</translation>
    </message>
    <message>
        <source>%1 has returned from the injury list!</source>
        <translation>%1 est revenu de la liste des blessés !</translation>
    </message>
    <message>
        <source>%1 was called up to %2! Please check your roster.</source>
        <translation>%1 a été rappelé par les %2 ! Veuillez vérifier votre effectif.</translation>
    </message>
    <message>
        <source>%1 has sent down %2! Please check your roster.</source>
        <translation>Les %1 ont cédé %2 ! Veuillez vérifier votre effectif.</translation>
    </message>
    <message>
        <source>It&apos;s draft day in the %1. Please finish the draft.</source>
        <translation>C&apos;est jour de repêchage dans la %1. Veuillez terminer le repêchage.</translation>
    </message>
    <message>
        <source>Waiver!</source>
        <translation>Ballottage !</translation>
    </message>
    <message>
        <source>Contract Extensions!</source>
        <translation>Prolongations de contrat !</translation>
    </message>
    <message>
        <source>It&apos;s now possible to extend expiring contracts.</source>
        <translation>Les contrats qui expirent peuvent maintenant être prolongés.</translation>
    </message>
    <message>
        <source>Not enough players to create a proper lineup.</source>
        <translation>Pas assez de joueurs pour former un alignement complet.</translation>
    </message>
    <message>
        <source>Your lineup has open spots. Please review your lineup.</source>
        <translation>Votre alignement a des places vides. Veuillez le vérifier.</translation>
    </message>
    <message>
        <source>Your lineup contains injured players. Please review your lineup.</source>
        <translation>Votre alignement contient des joueurs blessés. Veuillez le vérifier.</translation>
    </message>
    <message>
        <source>Your lineup cannot be played as it stands. Please review your lineup.</source>
        <translation>Votre alignement ne peut pas être joué tel quel. Veuillez le vérifier.</translation>
    </message>
    <message>
        <source>Too many players on the Active Roster</source>
        <translation>Trop de joueurs dans l&apos;alignement actif</translation>
    </message>
    <message>
        <source>Too many players on the Protected List</source>
        <translation>Trop de joueurs sur la liste de protection</translation>
    </message>
    <message>
        <source>Your Payroll exceeds the Salary Cap</source>
        <translation>Votre masse salariale dépasse le plafond salarial</translation>
    </message>
    <message>
        <source>Your Payroll is below the Salary Floor</source>
        <translation>Votre masse salariale est sous le plancher salarial</translation>
    </message>
    <message>
        <source>Too many foreigners on the Active Roster</source>
        <translation>Trop de joueurs étrangers dans l&apos;alignement actif</translation>
    </message>
    <message>
        <source>Insufficient number of prospects!</source>
        <translation>Trop peu d&apos;espoirs !</translation>
    </message>
    <message>
        <source>Please check your PMs!</source>
        <translation>Veuillez consulter vos messages !</translation>
    </message>
    <message>
        <source>You have been released!</source>
        <translation>Vous avez été congédié !</translation>
    </message>
    <message>
        <source>You have received a trade offer. Please check your pms!</source>
        <translation>Vous avez reçu une offre d&apos;échange. Veuillez consulter vos messages !</translation>
    </message>
    <message>
        <source>Expansion Draft!</source>
        <translation>Repêchage d&apos;expansion !</translation>
    </message>
    <message>
        <source>Please select the players you want to protect.</source>
        <translation>Veuillez choisir les joueurs à protéger.</translation>
    </message>
    <message>
        <source>Release Players!</source>
        <translation>Libérer des joueurs !</translation>
    </message>
    <message>
        <source>Please select the players you want to release.</source>
        <translation>Veuillez choisir les joueurs à libérer.</translation>
    </message>
    <message>
        <source>Initial Draft!</source>
        <translation>Repêchage initial !</translation>
    </message>
    <message>
        <source>The Initial Draft is today. Please finish the draft.</source>
        <translation>Le repêchage initial a lieu aujourd&apos;hui. Veuillez le terminer.</translation>
    </message>
    <message>
        <source>The Expansion Draft is today. Please finish the draft.</source>
        <translation>Le repêchage d&apos;expansion a lieu aujourd&apos;hui. Veuillez le terminer.</translation>
    </message>
    <message>
        <source>Contract Maximum limit exceeded</source>
        <translation>Limite maximale de contrats dépassée</translation>
    </message>
    <message>
        <source>None.</source>
        <translation>Aucune.</translation>
    </message>
    <message>
        <source>NONE.</source>
        <translation>AUCUNE.</translation>
    </message>
    <message>
        <source>Your lineup is not complete for today&apos;s game:</source>
        <translation>Votre alignement n&apos;est pas complet pour le match d&apos;aujourd&apos;hui :</translation>
    </message>
    <message>
        <source>Your assistant cannot fill every spot of the lineup:</source>
        <translation>Votre assistant ne peut pas pourvoir chaque place de l&apos;alignement :</translation>
    </message>
</context>
<context>
    <name>WorldScreen</name>
    <message>
        <source>EXPLORE WORLD</source>
        <translation>EXPLORER</translation>
    </message>
    <message>
        <source>Nation</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Abbr</source>
        <translation>Abr.</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Continent</source>
        <translation>Continent</translation>
    </message>
    <message>
        <source>Population</source>
        <translation>Population</translation>
    </message>
    <message>
        <source>Leagues</source>
        <translation>Ligues</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Équipes</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
</context>
<context>
    <name>ManagerJobs</name>
    <message>
        <source>The active manager cannot be removed.</source>
        <translation>Le manager actif ne peut pas être retiré.</translation>
    </message>
    <message>
        <source>The game needs at least one human manager.</source>
        <translation>La partie exige au moins un manager humain.</translation>
    </message>
    <message>
        <source>Another human manager runs this club.</source>
        <translation>Un autre manager humain dirige ce club.</translation>
    </message>
</context>
<context>
    <name>ShippedSets</name>
    <message>
        <source>Opening day of the %1-%2 season: every club ready for its first game, the rosters set, the schedule ahead.</source>
        <translation>Le match d&apos;ouverture de la saison %1-%2 : chaque club prêt pour son premier match, les alignements arrêtés, le calendrier devant lui.</translation>
    </message>
    <message>
        <source>The %1-%2 season as of 5 March: the standings taking shape, the trading deadline near, the playoff race on.</source>
        <translation>La saison %1-%2 au 5 mars : le classement se dessine, la date limite des échanges approche, la course aux séries éliminatoires bat son plein.</translation>
    </message>
</context>
<context>
    <name>CompetitionMoves</name>
    <message>
        <source>There is no such competition to delete.</source>
        <translation>Cette compétition n'existe plus, rien à supprimer.</translation>
    </message>
    <message>
        <source>Only a manager in commissioner mode can change the league: switch it on in the manager options.</source>
        <translation>Seul un manager en mode commissaire peut modifier la ligue : activez-le dans les options du manager.</translation>
    </message>
    <message>
        <source>Competitions can be deleted only in the off-season, after the playoffs.</source>
        <translation>Les compétitions ne peuvent être supprimées qu'en intersaison, après les séries éliminatoires.</translation>
    </message>
    <message>
        <source>There is no such league.</source>
        <translation>Cette ligue n'existe pas.</translation>
    </message>
    <message>
        <source>Competitions can be created and removed only in the off-season, after the playoffs.</source>
        <translation>Les compétitions ne peuvent être créées et supprimées qu'en intersaison, après les séries éliminatoires.</translation>
    </message>
    <message>
        <source>Pre-Playoffs</source>
        <translation>Pré-séries</translation>
    </message>
    <message>
        <source>Playoffs</source>
        <translation>Séries éliminatoires</translation>
    </message>
    <message>
        <source>Relegation</source>
        <translation>Relégation</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Tournoi</translation>
    </message>
</context>
<context>
    <name>TrainingSchedules</name>
    <message>
        <source>Offensive Skill / Offensive Mental</source>
        <translation>Habil. off. / Mental off.</translation>
    </message>
    <message>
        <source>Offensive Skill / Defensive Skill</source>
        <translation>Habil. off. / Habil. déf.</translation>
    </message>
    <message>
        <source>Offensive Skill / Defensive Mental</source>
        <translation>Habil. off. / Mental déf.</translation>
    </message>
    <message>
        <source>Offensive Mental / OffensiveSkill</source>
        <translation>Mental off. / Habil. off.</translation>
    </message>
    <message>
        <source>Offensive Mental / Defensive Skill</source>
        <translation>Mental off. / Habil. déf.</translation>
    </message>
    <message>
        <source>Offensive Mental / Defensive Mental</source>
        <translation>Mental off. / Mental déf.</translation>
    </message>
    <message>
        <source>Defensive Skill / Defensive Mental</source>
        <translation>Habil. déf. / Mental déf.</translation>
    </message>
    <message>
        <source>Defensive Skill / Offensive Skill</source>
        <translation>Habil. déf. / Habil. off.</translation>
    </message>
    <message>
        <source>Defensive Skill / Offensive Mental</source>
        <translation>Habil. déf. / Mental off.</translation>
    </message>
    <message>
        <source>Defensive Mental / Defensive Skill</source>
        <translation>Mental déf. / Habil. déf.</translation>
    </message>
    <message>
        <source>Defensive Mental / Offensive Skill</source>
        <translation>Mental déf. / Habil. off.</translation>
    </message>
    <message>
        <source>Defensive Mental / Offensive Mental</source>
        <translation>Mental déf. / Mental off.</translation>
    </message>
    <message>
        <source>Goalie Skill / Goalie Mental</source>
        <translation>G. habileté / G. mental</translation>
    </message>
    <message>
        <source>Goalie Mental / Goalie Skill</source>
        <translation>G. mental / G. habileté</translation>
    </message>
</context>
<context>
    <name>TransactionLog</name>
    <message>
        <source>Drafted</source>
        <translation>Repêché</translation>
    </message>
    <message>
        <source>Extension Signed</source>
        <translation>Prolongation signée</translation>
    </message>
    <message>
        <source>FROM JUNIOR</source>
        <translation>RETOUR DU JUNIOR</translation>
    </message>
    <message>
        <source>FROM LOAN</source>
        <translation>RETOUR DE PRÊT</translation>
    </message>
    <message>
        <source>Free Agent Signing</source>
        <translation>Signature d&apos;un agent libre</translation>
    </message>
    <message>
        <source>From Injury List</source>
        <translation>Retiré de la liste des blessés</translation>
    </message>
    <message>
        <source>From Reserve</source>
        <translation>Rappelé de la réserve</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mutation</translation>
    </message>
    <message>
        <source>New FA</source>
        <translation>Nouvel agent libre</translation>
    </message>
    <message>
        <source>New Free Agent 1</source>
        <translation>Nouvel agent libre (club le plus proche)</translation>
    </message>
    <message>
        <source>New Free Agent 2</source>
        <translation>Nouvel agent libre</translation>
    </message>
    <message>
        <source>Picked From Waiver</source>
        <translation>Réclamé au ballottage</translation>
    </message>
    <message>
        <source>Player Promoted</source>
        <translation>Promu</translation>
    </message>
    <message>
        <source>Player Promoted (Emer. Call up)</source>
        <translation>Promu (rappel d&apos;urgence)</translation>
    </message>
    <message>
        <source>Sent Down</source>
        <translation>Rétrogradé</translation>
    </message>
    <message>
        <source>Sent To Reserve</source>
        <translation>Envoyé à la réserve</translation>
    </message>
    <message>
        <source>Signed with Termination Clause</source>
        <translation>Signé avec clause de résiliation</translation>
    </message>
    <message>
        <source>To Injury List</source>
        <translation>Sur la liste des blessés</translation>
    </message>
    <message>
        <source>To Reserve List</source>
        <translation>Sur la liste de réserve</translation>
    </message>
    <message>
        <source>To Reserve List 3</source>
        <translation>Retour sur la liste de réserve (urgence)</translation>
    </message>
    <message>
        <source>Tryout Signing</source>
        <translation>Contrat d&apos;essai</translation>
    </message>
</context>
</TS>

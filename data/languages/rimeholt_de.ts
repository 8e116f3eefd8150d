<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CNation</name>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Schweden</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finnland</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Russland</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Tschechien</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slowakei</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norwegen</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dänemark</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lettland</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Österreich</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Belarus</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kasachstan</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slowenien</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ungarn</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litauen</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estland</translation>
    </message>
    <message>
        <source>Great Britain</source>
        <translation>Großbritannien</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Niederlande</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albanien</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algerien</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentinien</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenien</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Aserbaidschan</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamas</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahrain</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladesch</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgien</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Belize</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Benin</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhutan</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivien</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnien und Herzegowina</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasilien</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Brunei</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgarien</translation>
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
        <translation>Kambodscha</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Kamerun</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Kap Verde</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Zentralafrikanische Republik</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Tschad</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Kolumbien</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Komoren</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Kongo</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Kroatien</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Kuba</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Zypern</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Dschibuti</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Dominikanische Republik</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Osttimor</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Ägypten</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Äquatorialguinea</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Äthiopien</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidschi</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabun</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambia</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Georgien</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Ghana</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Griechenland</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenada</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guinea</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Guinea-Bissau</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Guyana</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Island</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Indien</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesien</translation>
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
        <translation>Irland</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Elfenbeinküste</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaika</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordanien</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenia</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgisistan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Libanon</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesotho</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Liberia</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libyen</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxemburg</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagaskar</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaysia</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Malediven</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Marshallinseln</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauretanien</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Mauritius</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexiko</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronesien</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldau</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolei</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>Montenegro</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Marokko</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mosambik</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Myanmar</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibia</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>Nauru</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Nepal</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Neuseeland</translation>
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
        <translation>Nordkorea</translation>
    </message>
    <message>
        <source>North Macedonia</source>
        <translation>Nordmazedonien</translation>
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
        <translation>Palau</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua-Neuguinea</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Philippinen</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Katar</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Rumänien</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>St. Lucia</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>San Marino</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudi-Arabien</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Senegal</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Serbien</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychellen</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Sierra Leone</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapur</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Salomonen</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalia</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Südafrika</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Südkorea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudan</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Suriname</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Syrien</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadschikistan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tansania</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thailand</translation>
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
        <translation>Trinidad und Tobago</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunesien</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Türkei</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Uganda</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Vereinigte Arabische Emirate</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Usbekistan</translation>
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
        <translation>Vietnam</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Jemen</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Sambia</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Simbabwe</translation>
    </message>
    <message>
        <source>The United States</source>
        <translation>Vereinigte Staaten</translation>
    </message>
</context>
<context>
    <name>AddManagerDialog</name>
    <message>
        <source>Selected Human Manager:</source>
        <translation>Ausgewählter Manager:</translation>
    </message>
    <message>
        <source>PERSONAL INFO</source>
        <translation>PERSÖNLICHE DATEN</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Spitzname</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationalität</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>TEAM &amp; PLAY MODE</source>
        <translation>TEAM &amp; SPIELMODUS</translation>
    </message>
    <message>
        <source>Play Mode</source>
        <translation>Spielmodus</translation>
    </message>
    <message>
        <source>Play in Commissioner Mode</source>
        <translation>Im Kommissar-Modus spielen</translation>
    </message>
    <message>
        <source>Cannot be fired</source>
        <translation>Unkündbar</translation>
    </message>
    <message>
        <source>Blind Mode</source>
        <translation>Blindmodus</translation>
    </message>
    <message>
        <source>Select Team</source>
        <translation>Team wählen</translation>
    </message>
    <message>
        <source>Start Reputation</source>
        <translation>Anfangsruf</translation>
    </message>
    <message>
        <source>PASSWORD</source>
        <translation>PASSWORT</translation>
    </message>
    <message>
        <source>Use Password for Login</source>
        <translation>Anmeldung mit Passwort</translation>
    </message>
    <message>
        <source>Use Password</source>
        <translation>Passwort verwenden</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>ADD MANAGER</source>
        <translation>MANAGER HINZUFÜGEN</translation>
    </message>
    <message>
        <source>Start Unemployed</source>
        <translation>Ohne Job beginnen</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>ACTIVE HUMAN MANAGERS</source>
        <translation>AKTIVE MENSCHLICHE MANAGER</translation>
    </message>
    <message>
        <source>no team</source>
        <translation>kein Team</translation>
    </message>
    <message>
        <source>Remove Manager</source>
        <translation>Manager entfernen</translation>
    </message>
    <message>
        <source>Enter a password twice, or untick Use Password.</source>
        <translation>Gib das Passwort zweimal ein oder entferne den Haken bei „Passwort verwenden“.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>Die beiden Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Expand the %1 in 2015</source>
        <translation>%1 im Jahr 2015 erweitern</translation>
    </message>
    <message>
        <source>Prepare Players</source>
        <translation>Spieler werden vorbereitet</translation>
    </message>
    <message>
        <source>Scouting Draft Class</source>
        <translation>Draftjahrgang wird gescoutet</translation>
    </message>
    <message>
        <source>Calculate League Abilities</source>
        <translation>Ligastärken werden berechnet</translation>
    </message>
    <message>
        <source>Calculate Training</source>
        <translation>Training wird berechnet</translation>
    </message>
    <message>
        <source>Prepare Teams</source>
        <translation>Teams werden vorbereitet</translation>
    </message>
    <message>
        <source>Scouting Players</source>
        <translation>Spieler werden gescoutet</translation>
    </message>
    <message>
        <source>, commissioner)</source>
        <translation>, Kommissar)</translation>
    </message>
</context>
<context>
    <name>AddRemoveGmDialog</name>
    <message>
        <source>ADD MANAGER</source>
        <translation>MANAGER HINZUFÜGEN</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Select Team</source>
        <translation>Team wählen</translation>
    </message>
    <message>
        <source>Start Unemployed</source>
        <translation>Ohne Job beginnen</translation>
    </message>
    <message>
        <source>Create Scouting Reports</source>
        <translation>Scoutingberichte werden erstellt</translation>
    </message>
</context>
<context>
    <name>AddScoutJobDialog</name>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>League</source>
        <translation>Liga</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Min. Year</source>
        <translation>Jg. min.</translation>
    </message>
    <message>
        <source>Max. Year</source>
        <translation>Jg. max.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Goalie</source>
        <translation>Torhüter</translation>
    </message>
    <message>
        <source>Skater</source>
        <translation>Feldspieler</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Verteidiger</translation>
    </message>
    <message>
        <source>Forwards</source>
        <translation>Stürmer</translation>
    </message>
    <message>
        <source>Left Defender</source>
        <translation>Linker Verteidiger</translation>
    </message>
    <message>
        <source>Right Defender</source>
        <translation>Rechter Verteidiger</translation>
    </message>
    <message>
        <source>Left Wing</source>
        <translation>Linker Flügel</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Right Wing</source>
        <translation>Rechter Flügel</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Draft</translation>
    </message>
    <message>
        <source>Min. Ability</source>
        <translation>Stärke min.</translation>
    </message>
    <message>
        <source>Max. Ability</source>
        <translation>Stärke max.</translation>
    </message>
    <message>
        <source>Min. Potential</source>
        <translation>Potenzial min.</translation>
    </message>
    <message>
        <source>Max. Potential</source>
        <translation>Potenzial max.</translation>
    </message>
    <message>
        <source>Length of the Assignment</source>
        <translation>Dauer des Auftrags</translation>
    </message>
    <message>
        <source>1 Week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>%1 Weeks</source>
        <translation>%1 Wochen</translation>
    </message>
    <message>
        <source>Report back every</source>
        <translation>Bericht alle</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>2 Weeks</source>
        <translation>2 Wochen</translation>
    </message>
    <message>
        <source>4 Weeks</source>
        <translation>4 Wochen</translation>
    </message>
    <message>
        <source>End of Assignment</source>
        <translation>Ende des Auftrags</translation>
    </message>
    <message>
        <source>REGION / LEAGUE / TEAM / DRAFT / SHORTLIST</source>
        <translation>REGION / LIGA / TEAM / DRAFT / BEOBACHTUNGSLISTE</translation>
    </message>
    <message>
        <source>Shortlist</source>
        <translation>Beobachtungsliste</translation>
    </message>
    <message>
        <source>Free Agents</source>
        <translation>Vereinslose Spieler</translation>
    </message>
    <message>
        <source>SCOUTING PRIORITIES</source>
        <translation>SCOUTING-SCHWERPUNKTE</translation>
    </message>
    <message>
        <source>Use Range By Birth Year</source>
        <translation>Jahrgänge eingrenzen</translation>
    </message>
    <message>
        <source>Use Position</source>
        <translation>Position beachten</translation>
    </message>
    <message>
        <source>Use Draft Eligibility</source>
        <translation>Draftberechtigung beachten</translation>
    </message>
    <message>
        <source>Rights Available</source>
        <translation>Rechte verfügbar</translation>
    </message>
    <message>
        <source>Do not include foreign players</source>
        <translation>Keine ausländischen Spieler</translation>
    </message>
    <message>
        <source>Scout for Ability</source>
        <translation>Auf Können</translation>
    </message>
    <message>
        <source>Scout for Potential</source>
        <translation>Auf Potenzial</translation>
    </message>
    <message>
        <source>Scout for Quality</source>
        <translation>Auf Qualität</translation>
    </message>
    <message>
        <source>Scout for Quantity</source>
        <translation>Auf Menge</translation>
    </message>
    <message>
        <source>ASSINGMENT LENGTH</source>
        <translation>AUFTRAGSDAUER</translation>
    </message>
</context>
<context>
    <name>ApplyForJobScreen</name>
    <message>
        <source>OFFER CONTRACT</source>
        <translation>ANGEBOT</translation>
    </message>
    <message>
        <source>TEAM INFO</source>
        <translation>TEAMINFO</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>League</source>
        <translation>Liga</translation>
    </message>
    <message>
        <source>Nation</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Team Owner</source>
        <translation>Teambesitzer</translation>
    </message>
    <message>
        <source>Patience</source>
        <translation>Geduld</translation>
    </message>
    <message>
        <source>Season Objective</source>
        <translation>Saisonziel</translation>
    </message>
    <message>
        <source>Payroll Budget</source>
        <translation>Gehaltsbudget</translation>
    </message>
    <message>
        <source>Current Payroll</source>
        <translation>Aktuelle Gehälter</translation>
    </message>
    <message>
        <source>Payroll (Active Roster)</source>
        <translation>Gehälter (aktiver Kader)</translation>
    </message>
    <message>
        <source>Salary Cap</source>
        <translation>Gehaltsobergrenze</translation>
    </message>
    <message>
        <source>Money Spare</source>
        <translation>Verfügbares Geld</translation>
    </message>
    <message>
        <source>Negotiation Mood: </source>
        <translation>Stimmung: </translation>
    </message>
    <message>
        <source>Contract Demand</source>
        <translation>Vertragsforderung</translation>
    </message>
    <message>
        <source>Contract Type</source>
        <translation>Vertragsart</translation>
    </message>
    <message>
        <source>Standard GM Contract</source>
        <translation>Standardvertrag Sportdirektor</translation>
    </message>
    <message>
        <source>No Salary Cap</source>
        <translation>Keine Gehaltsobergrenze</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>ACCEPT OFFER</source>
        <translation>ANNEHMEN</translation>
    </message>
    <message>
        <source>ASK FOR RESPONSE</source>
        <translation>ANTWORT ERBITTEN</translation>
    </message>
    <message>
        <source>MEET DEMAND</source>
        <translation>AKZEPTIEREN</translation>
    </message>
    <message>
        <source>Create Scouting Reports</source>
        <translation>Scoutingberichte werden erstellt</translation>
    </message>
</context>
<context>
    <name>BaseDialog</name>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HILFE</translation>
    </message>
</context>
<context>
    <name>BaseScreen</name>
    <message>
        <source>Load Injuries</source>
        <translation>Verletzungen werden geladen</translation>
    </message>
    <message>
        <source>Load Text Engine</source>
        <translation>Texte werden geladen</translation>
    </message>
    <message>
        <source>Create Database</source>
        <translation>Datenbank wird erstellt</translation>
    </message>
    <message>
        <source>Old Database Version!</source>
        <translation>Alte Datenbankversion!</translation>
    </message>
    <message>
        <source>This save is from an old version. Please start a new game.</source>
        <translation>Dieser Spielstand stammt aus einer alten Version. Bitte starte ein neues Spiel.</translation>
    </message>
    <message>
        <source>%1 Assignment</source>
        <translation>Auftrag: %1</translation>
    </message>
    <message>
        <source>Select General Manager</source>
        <translation>General Manager wählen</translation>
    </message>
    <message>
        <source>Manage Human GMs</source>
        <translation>Menschliche GMs verwalten</translation>
    </message>
    <message>
        <source>Auto-play to date</source>
        <translation>Automatisch bis zum Datum spielen</translation>
    </message>
    <message>
        <source>Select Target Date</source>
        <translation>Zieldatum wählen</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTER</translation>
    </message>
    <message>
        <source>Set Up Your Manager</source>
        <translation>Richte deinen Manager ein</translation>
    </message>
    <message>
        <source>Select Playable Leagues</source>
        <translation>Spielbare Ligen wählen</translation>
    </message>
    <message>
        <source>Start a Historical Game</source>
        <translation>Historisches Spiel beginnen</translation>
    </message>
    <message>
        <source>Start a Fictional Game</source>
        <translation>Fiktives Spiel beginnen</translation>
    </message>
    <message>
        <source>Something went wrong. The log &quot;crash_report.txt&quot; tells what.</source>
        <translation>Etwas ist schiefgegangen. Das Protokoll &quot;crash_report.txt&quot; sagt, was.</translation>
    </message>
    <message>
        <source>Manage Online League</source>
        <translation>Online-Liga verwalten</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Quit Program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the program?</source>
        <translation>Willst du das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Do you want to Expand the %1?</source>
        <translation>Willst du die %1 erweitern?</translation>
    </message>
    <message>
        <source>Save Game as a Quickstart Game</source>
        <translation>Spiel als Schnellstart speichern</translation>
    </message>
    <message>
        <source>Save Game as ...</source>
        <translation>Spiel speichern unter ...</translation>
    </message>
    <message>
        <source>Load a Quickstart Game</source>
        <translation>Schnellstartspiel laden</translation>
    </message>
    <message>
        <source>Microblog</source>
        <translation>Microblog</translation>
    </message>
    <message>
        <source>No web browser could be opened. Open this page yourself to let the game post for you:
%1</source>
        <translation>Es konnte kein Webbrowser geöffnet werden. Öffne diese Seite selbst, damit das Spiel für dich posten darf:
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
        <translation>DEIN VERTRAG</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>Gehalt</translation>
    </message>
    <message>
        <source>Contract Expiry</source>
        <translation>Vertragsende</translation>
    </message>
    <message>
        <source>TEAMOWNER</source>
        <translation>TEAMBESITZER</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>City of Birth</source>
        <translation>Geburtsort</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationalität</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Reputation</source>
        <translation>Ruf</translation>
    </message>
    <message>
        <source>Patience</source>
        <translation>Geduld</translation>
    </message>
    <message>
        <source>JOB SECURITY</source>
        <translation>JOBSICHERHEIT</translation>
    </message>
    <message>
        <source>Season Objective</source>
        <translation>Saisonziel</translation>
    </message>
    <message>
        <source>Job Security</source>
        <translation>Jobsicherheit</translation>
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
        <translation>GAST</translation>
    </message>
    <message>
        <source>PENALTY</source>
        <translation>STRAFE</translation>
    </message>
    <message>
        <source>SHOTS</source>
        <translation>SCHÜSSE</translation>
    </message>
    <message>
        <source>ON GOAL</source>
        <translation>AUFS TOR</translation>
    </message>
    <message>
        <source>PERIOD</source>
        <translation>DRITTEL</translation>
    </message>
    <message>
        <source>HOME</source>
        <translation>HEIM</translation>
    </message>
</context>
<context>
    <name>BoxscorePage</name>
    <message>
        <source>PP</source>
        <translation>ÜZ</translation>
    </message>
    <message>
        <source>SH</source>
        <translation>UZ</translation>
    </message>
    <message>
        <source>ES</source>
        <translation>GZ</translation>
    </message>
    <message>
        <source> (%1, %2 Minutes)</source>
        <translation> (%1, %2 Minuten)</translation>
    </message>
</context>
<context>
    <name>CArena</name>
    <message>
        <source>Very Poor</source>
        <translation>Sehr schwach</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Schwach</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Very Good</source>
        <translation>Sehr gut</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Exzellent</translation>
    </message>
</context>
<context>
    <name>CContract</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Entry Level</source>
        <translation>Einstiegsvertrag</translation>
    </message>
    <message>
        <source>Junior</source>
        <translation>Junior</translation>
    </message>
    <message>
        <source>Tryout</source>
        <translation>Probevertrag</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>CHelper</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Jan.</source>
        <translation>Jan.</translation>
    </message>
    <message>
        <source>Feb.</source>
        <translation>Feb.</translation>
    </message>
    <message>
        <source>Mar.</source>
        <translation>März</translation>
    </message>
    <message>
        <source>Apr.</source>
        <translation>Apr.</translation>
    </message>
    <message>
        <source>Jun.</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Jul.</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>Aug.</source>
        <translation>Aug.</translation>
    </message>
    <message>
        <source>Sep.</source>
        <translation>Sep.</translation>
    </message>
    <message>
        <source>Oct.</source>
        <translation>Okt.</translation>
    </message>
    <message>
        <source>Nov.</source>
        <translation>Nov.</translation>
    </message>
    <message>
        <source>Dec.</source>
        <translation>Dez.</translation>
    </message>
    <message>
        <source>Very Small</source>
        <translation>Sehr klein</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Very Big</source>
        <translation>Sehr groß</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Riesig</translation>
    </message>
    <message>
        <source>Disloyal</source>
        <translation>Untreu</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Loyal</source>
        <translation>Treu</translation>
    </message>
    <message>
        <source>Very Loyal</source>
        <translation>Sehr treu</translation>
    </message>
    <message>
        <source>Fanatic</source>
        <translation>Fanatisch</translation>
    </message>
    <message>
        <source>Key Player</source>
        <translation>Schlüsselspieler</translation>
    </message>
    <message>
        <source>Core Player</source>
        <translation>Stammspieler</translation>
    </message>
    <message>
        <source>Normal Player</source>
        <translation>Normaler Spieler</translation>
    </message>
    <message>
        <source>Backup Player</source>
        <translation>Ergänzungsspieler</translation>
    </message>
    <message>
        <source>Top Prospect</source>
        <translation>Top-Talent</translation>
    </message>
    <message>
        <source>Decent Young Player</source>
        <translation>Ordentlicher Nachwuchsspieler</translation>
    </message>
    <message>
        <source>Not Needed</source>
        <translation>Nicht benötigt</translation>
    </message>
    <message>
        <source>No Team</source>
        <translation>Kein Team</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Off. Skill</source>
        <translation>Off. Technik</translation>
    </message>
    <message>
        <source>Off. Mental</source>
        <translation>Off. Mental</translation>
    </message>
    <message>
        <source>Def. Skill</source>
        <translation>Def. Technik</translation>
    </message>
    <message>
        <source>Def. Mental</source>
        <translation>Def. Mental</translation>
    </message>
    <message>
        <source>G. Skill</source>
        <translation>T. Technik</translation>
    </message>
    <message>
        <source>G. Mental</source>
        <translation>T. Mental</translation>
    </message>
    <message>
        <source>Phy. Skating</source>
        <translation>Phy. Eislauf</translation>
    </message>
    <message>
        <source>Phy. Non-Skating</source>
        <translation>Phy. ohne Eis</translation>
    </message>
    <message>
        <source>New Pos. LD</source>
        <translation>Neue Pos. LV</translation>
    </message>
    <message>
        <source>New Pos. RD</source>
        <translation>Neue Pos. RV</translation>
    </message>
    <message>
        <source>New Pos. LW</source>
        <translation>Neue Pos. LF</translation>
    </message>
    <message>
        <source>New Pos. C</source>
        <translation>Neue Pos. C</translation>
    </message>
    <message>
        <source>New Pos. RW</source>
        <translation>Neue Pos. RF</translation>
    </message>
    <message>
        <source>Greenhorn</source>
        <translation>Grünschnabel</translation>
    </message>
    <message>
        <source>Very Inexperienced</source>
        <translation>Sehr unerfahren</translation>
    </message>
    <message>
        <source>Still Inexperienced</source>
        <translation>Noch unerfahren</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Schlecht</translation>
    </message>
    <message>
        <source>Below Average</source>
        <translation>Unterdurchschnittlich</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Solide</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Very Good</source>
        <translation>Sehr gut</translation>
    </message>
    <message>
        <source>Great</source>
        <translation>Herausragend</translation>
    </message>
    <message>
        <source>Very Poor</source>
        <translation>Sehr schwach</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Schwach</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Above Average</source>
        <translation>Überdurchschnittlich</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Exzellent</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>ST.</source>
        <translation>ST.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>NAT</source>
        <translation>NAT</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationalität</translation>
    </message>
    <message>
        <source>HAP</source>
        <translation>ZUF</translation>
    </message>
    <message>
        <source>Happiness</source>
        <translation>Zufriedenheit</translation>
    </message>
    <message>
        <source>AGE</source>
        <translation>ALT</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>FIT.</source>
        <translation>FIT.</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Fitness</translation>
    </message>
    <message>
        <source>SHTS</source>
        <translation>SCH</translation>
    </message>
    <message>
        <source>Shoots / Catches</source>
        <translation>Schusshand / Fanghand</translation>
    </message>
    <message>
        <source>CON.</source>
        <translation>VTR.</translation>
    </message>
    <message>
        <source>Contracted To</source>
        <translation>Unter Vertrag bei</translation>
    </message>
    <message>
        <source>LENGTH</source>
        <translation>DAUER</translation>
    </message>
    <message>
        <source>Contract: Length</source>
        <translation>Vertrag: Laufzeit</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>WERT</translation>
    </message>
    <message>
        <source>Contract: Average Value</source>
        <translation>Vertrag: Durchschnittswert</translation>
    </message>
    <message>
        <source>WAIV</source>
        <translation>WAIV</translation>
    </message>
    <message>
        <source>Waiver Eligible</source>
        <translation>Waiver-pflichtig</translation>
    </message>
    <message>
        <source>ABILITY</source>
        <translation>STÄRKE</translation>
    </message>
    <message>
        <source>Ability (e: not scouted -&gt; a: accurately scouted)</source>
        <translation>Stärke (e: nicht gescoutet bis a: genau gescoutet)</translation>
    </message>
    <message>
        <source>POTENTIAL</source>
        <translation>POTENZIAL</translation>
    </message>
    <message>
        <source>Potential (e: not scouted -&gt; a: accurately scouted)</source>
        <translation>Potenzial (e: nicht gescoutet bis a: genau gescoutet)</translation>
    </message>
    <message>
        <source>PR. ROLE</source>
        <translation>PR. ROLLE</translation>
    </message>
    <message>
        <source>Promised Team Role</source>
        <translation>Zugesagte Rolle im Team</translation>
    </message>
    <message>
        <source>CTR</source>
        <translation>ZÄH</translation>
    </message>
    <message>
        <source>Injury Reservelist Counter</source>
        <translation>Zähler Verletztenliste</translation>
    </message>
    <message>
        <source>SKA</source>
        <translation>EIS</translation>
    </message>
    <message>
        <source>Skating</source>
        <translation>Eislaufen</translation>
    </message>
    <message>
        <source>SHO</source>
        <translation>SCH</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Schuss</translation>
    </message>
    <message>
        <source>PUC</source>
        <translation>SCF</translation>
    </message>
    <message>
        <source>Puckhandling</source>
        <translation>Scheibenführung</translation>
    </message>
    <message>
        <source>PLA</source>
        <translation>SPA</translation>
    </message>
    <message>
        <source>Playmaking</source>
        <translation>Spielaufbau</translation>
    </message>
    <message>
        <source>DEF</source>
        <translation>DEF</translation>
    </message>
    <message>
        <source>Defending</source>
        <translation>Verteidigen</translation>
    </message>
    <message>
        <source>FAC</source>
        <translation>BUL</translation>
    </message>
    <message>
        <source>Faceoffs</source>
        <translation>Bullys</translation>
    </message>
    <message>
        <source>PHY</source>
        <translation>PHY</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Physisch</translation>
    </message>
    <message>
        <source>FIG</source>
        <translation>KMP</translation>
    </message>
    <message>
        <source>Fighting</source>
        <translation>Faustkampf</translation>
    </message>
    <message>
        <source>CON</source>
        <translation>KON</translation>
    </message>
    <message>
        <source>Conditioning</source>
        <translation>Kondition</translation>
    </message>
    <message>
        <source>CHA</source>
        <translation>CHA</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Charakter</translation>
    </message>
    <message>
        <source>HOS</source>
        <translation>SPV</translation>
    </message>
    <message>
        <source>Hockey Sense</source>
        <translation>Spielverständnis</translation>
    </message>
    <message>
        <source>GSKA</source>
        <translation>TEIS</translation>
    </message>
    <message>
        <source>Goalie Skating</source>
        <translation>Torhüter: Eislaufen</translation>
    </message>
    <message>
        <source>GTEC</source>
        <translation>TTEC</translation>
    </message>
    <message>
        <source>Goalie Technique</source>
        <translation>Torhüter Technik</translation>
    </message>
    <message>
        <source>GPOS</source>
        <translation>TPOS</translation>
    </message>
    <message>
        <source>Goalie Positioning</source>
        <translation>Torhüter: Stellungsspiel</translation>
    </message>
    <message>
        <source>GREF</source>
        <translation>TREF</translation>
    </message>
    <message>
        <source>Goalie Reflexes</source>
        <translation>Torhüter: Reflexe</translation>
    </message>
    <message>
        <source>GREB</source>
        <translation>TABP</translation>
    </message>
    <message>
        <source>Goalie Rebounds</source>
        <translation>Torhüter: Abpraller</translation>
    </message>
    <message>
        <source>GHIS</source>
        <translation>THOC</translation>
    </message>
    <message>
        <source>Goalie High Shots</source>
        <translation>Torhüter: hohe Schüsse</translation>
    </message>
    <message>
        <source>GLOS</source>
        <translation>TFLA</translation>
    </message>
    <message>
        <source>Goalie Low Shots</source>
        <translation>Torhüter: flache Schüsse</translation>
    </message>
    <message>
        <source>GCON</source>
        <translation>TKON</translation>
    </message>
    <message>
        <source>Goalie Conditioning</source>
        <translation>Torhüter: Kondition</translation>
    </message>
    <message>
        <source>GCHA</source>
        <translation>TCHA</translation>
    </message>
    <message>
        <source>Goalie Character</source>
        <translation>Torhüter: Charakter</translation>
    </message>
    <message>
        <source>AGG</source>
        <translation>AGG</translation>
    </message>
    <message>
        <source>Aggression</source>
        <translation>Aggressivität</translation>
    </message>
    <message>
        <source>BRA</source>
        <translation>MUT</translation>
    </message>
    <message>
        <source>Bravery</source>
        <translation>Mut</translation>
    </message>
    <message>
        <source>DET</source>
        <translation>ENT</translation>
    </message>
    <message>
        <source>Determination</source>
        <translation>Entschlossenheit</translation>
    </message>
    <message>
        <source>TPL</source>
        <translation>TSP</translation>
    </message>
    <message>
        <source>Teamplayer</source>
        <translation>Teamgeist</translation>
    </message>
    <message>
        <source>LEA</source>
        <translation>FÜH</translation>
    </message>
    <message>
        <source>Leadership</source>
        <translation>Führungsqualität</translation>
    </message>
    <message>
        <source>TEM</source>
        <translation>TEM</translation>
    </message>
    <message>
        <source>Temperament</source>
        <translation>Temperament</translation>
    </message>
    <message>
        <source>AMB</source>
        <translation>EHR</translation>
    </message>
    <message>
        <source>Ambition</source>
        <translation>Ehrgeiz</translation>
    </message>
    <message>
        <source>ACC</source>
        <translation>ANT</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Antritt</translation>
    </message>
    <message>
        <source>AGI</source>
        <translation>BEW</translation>
    </message>
    <message>
        <source>Agility</source>
        <translation>Beweglichkeit</translation>
    </message>
    <message>
        <source>BAL</source>
        <translation>GLG</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>SPE</source>
        <translation>SCN</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Schnelligkeit</translation>
    </message>
    <message>
        <source>STA</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Stamina</source>
        <translation>Ausdauer</translation>
    </message>
    <message>
        <source>STR</source>
        <translation>KRA</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>SCR</source>
        <translation>SIN</translation>
    </message>
    <message>
        <source>Screening</source>
        <translation>Sicht nehmen</translation>
    </message>
    <message>
        <source>GOP</source>
        <translation>FRL</translation>
    </message>
    <message>
        <source>Getting Open</source>
        <translation>Freilaufen</translation>
    </message>
    <message>
        <source>PAS</source>
        <translation>PAS</translation>
    </message>
    <message>
        <source>Passing</source>
        <translation>Passspiel</translation>
    </message>
    <message>
        <source>SAC</source>
        <translation>SGN</translation>
    </message>
    <message>
        <source>Shooting Accuracy</source>
        <translation>Schussgenauigkeit</translation>
    </message>
    <message>
        <source>SRA</source>
        <translation>SRW</translation>
    </message>
    <message>
        <source>Shhoting Range</source>
        <translation>Schussreichweite</translation>
    </message>
    <message>
        <source>ORE</source>
        <translation>OSV</translation>
    </message>
    <message>
        <source>Offensive Read</source>
        <translation>Offensives Spielverständnis</translation>
    </message>
    <message>
        <source>CHE</source>
        <translation>CHK</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Checken</translation>
    </message>
    <message>
        <source>HIT</source>
        <translation>KÖR</translation>
    </message>
    <message>
        <source>HITTING</source>
        <translation>KÖRPERSPIEL</translation>
    </message>
    <message>
        <source>SBL</source>
        <translation>BLO</translation>
    </message>
    <message>
        <source>Shot Blocking</source>
        <translation>Schüsse blocken</translation>
    </message>
    <message>
        <source>PCH</source>
        <translation>STC</translation>
    </message>
    <message>
        <source>Pokechecking</source>
        <translation>Stockcheck</translation>
    </message>
    <message>
        <source>DRE</source>
        <translation>DSV</translation>
    </message>
    <message>
        <source>Defensive Read</source>
        <translation>Defensives Spielverständnis</translation>
    </message>
    <message>
        <source>GPAS</source>
        <translation>TPAS</translation>
    </message>
    <message>
        <source>Goalie Passing</source>
        <translation>Torhüter: Passspiel</translation>
    </message>
    <message>
        <source>GPOK</source>
        <translation>TSTC</translation>
    </message>
    <message>
        <source>Goalie Pokechecking</source>
        <translation>Torhüter: Stockcheck</translation>
    </message>
    <message>
        <source>GBLO</source>
        <translation>TSTH</translation>
    </message>
    <message>
        <source>Goalie Blocker</source>
        <translation>Torhüter: Stockhand</translation>
    </message>
    <message>
        <source>GGLO</source>
        <translation>TFAN</translation>
    </message>
    <message>
        <source>Goalie Glove</source>
        <translation>Torhüter: Fanghand</translation>
    </message>
    <message>
        <source>GREC</source>
        <translation>TERH</translation>
    </message>
    <message>
        <source>Goalie Recovery</source>
        <translation>Torhüter: Erholung</translation>
    </message>
    <message>
        <source>GPUC</source>
        <translation>TSCF</translation>
    </message>
    <message>
        <source>Goalie Puckhandling</source>
        <translation>Torhüter: Scheibenführung</translation>
    </message>
    <message>
        <source>GLSH</source>
        <translation>TFLS</translation>
    </message>
    <message>
        <source>GMEN</source>
        <translation>TMEN</translation>
    </message>
    <message>
        <source>Goalie Mental Toughness</source>
        <translation>Torhüter: mentale Stärke</translation>
    </message>
    <message>
        <source>GSTA</source>
        <translation>TAUS</translation>
    </message>
    <message>
        <source>Goalie Stamina</source>
        <translation>Torhüter: Ausdauer</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>Sp</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>G</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Tore</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Assists</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>P</source>
        <translation>Pkt</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>+/-</source>
        <translation>+/-</translation>
    </message>
    <message>
        <source>Plus/Minus</source>
        <translation>Plus/Minus</translation>
    </message>
    <message>
        <source>PIM</source>
        <translation>SM</translation>
    </message>
    <message>
        <source>Penalty Minutes</source>
        <translation>Strafminuten</translation>
    </message>
    <message>
        <source>PPG</source>
        <translation>ÜZT</translation>
    </message>
    <message>
        <source>Powerplay Goals</source>
        <translation>Überzahltore</translation>
    </message>
    <message>
        <source>PPP</source>
        <translation>ÜZP</translation>
    </message>
    <message>
        <source>Powerplay Points</source>
        <translation>Überzahlpunkte</translation>
    </message>
    <message>
        <source>SHG</source>
        <translation>UZT</translation>
    </message>
    <message>
        <source>Shorthanded Goals</source>
        <translation>Unterzahltore</translation>
    </message>
    <message>
        <source>SHP</source>
        <translation>UZP</translation>
    </message>
    <message>
        <source>Shorthanded Points</source>
        <translation>Unterzahlpunkte</translation>
    </message>
    <message>
        <source>GvA</source>
        <translation>ScV</translation>
    </message>
    <message>
        <source>Giveaways</source>
        <translation>Scheibenverluste</translation>
    </message>
    <message>
        <source>TkA</source>
        <translation>ScG</translation>
    </message>
    <message>
        <source>Takeaways</source>
        <translation>Scheibengewinne</translation>
    </message>
    <message>
        <source>FO</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>FOW</source>
        <translation>BG</translation>
    </message>
    <message>
        <source>Faceoffs Won</source>
        <translation>Gewonnene Bullys</translation>
    </message>
    <message>
        <source>FOL</source>
        <translation>BV</translation>
    </message>
    <message>
        <source>Faceoffs Lost</source>
        <translation>Verlorene Bullys</translation>
    </message>
    <message>
        <source>FO%</source>
        <translation>B%</translation>
    </message>
    <message>
        <source>Faceoff Percentage</source>
        <translation>Bullyquote</translation>
    </message>
    <message>
        <source>S</source>
        <translation>Sch</translation>
    </message>
    <message>
        <source>Shots</source>
        <translation>Schüsse</translation>
    </message>
    <message>
        <source>S%</source>
        <translation>Sch%</translation>
    </message>
    <message>
        <source>Shots Percentage</source>
        <translation>Schussquote</translation>
    </message>
    <message>
        <source>SB</source>
        <translation>Blk</translation>
    </message>
    <message>
        <source>Shots Blocked</source>
        <translation>Geblockte Schüsse</translation>
    </message>
    <message>
        <source>SHF</source>
        <translation>Wech</translation>
    </message>
    <message>
        <source>Shifts</source>
        <translation>Wechsel</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>F</source>
        <translation>Kmp</translation>
    </message>
    <message>
        <source>Fights</source>
        <translation>Fights</translation>
    </message>
    <message>
        <source>FW</source>
        <translation>KG</translation>
    </message>
    <message>
        <source>Fights Won</source>
        <translation>Gewonnene Fights</translation>
    </message>
    <message>
        <source>Stars</source>
        <translation>Sterne</translation>
    </message>
    <message>
        <source>FG</source>
        <translation>ET</translation>
    </message>
    <message>
        <source>First Goals</source>
        <translation>Erste Tore</translation>
    </message>
    <message>
        <source>GWG</source>
        <translation>SGT</translation>
    </message>
    <message>
        <source>Game Winning goals</source>
        <translation>Siegtore</translation>
    </message>
    <message>
        <source>GTG</source>
        <translation>AT</translation>
    </message>
    <message>
        <source>Game Tying Goals</source>
        <translation>Ausgleichstore</translation>
    </message>
    <message>
        <source>SOG</source>
        <translation>PenT</translation>
    </message>
    <message>
        <source>Shootout Goals</source>
        <translation>Tore im Penaltyschießen</translation>
    </message>
    <message>
        <source>TOIES</source>
        <translation>EZ GZ</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>GZ</translation>
    </message>
    <message>
        <source>Time On Ice Even Strength</source>
        <translation>Eiszeit bei gleicher Spielerzahl</translation>
    </message>
    <message>
        <source>TOIPP</source>
        <translation>EZ ÜZ</translation>
    </message>
    <message>
        <source>PP</source>
        <translation>ÜZ</translation>
    </message>
    <message>
        <source>Time On Ice Powerplay</source>
        <translation>Eiszeit in Überzahl</translation>
    </message>
    <message>
        <source>TOISH</source>
        <translation>EZ UZ</translation>
    </message>
    <message>
        <source>SH</source>
        <translation>UZ</translation>
    </message>
    <message>
        <source>Time On Ice Shorthanded</source>
        <translation>Eiszeit in Unterzahl</translation>
    </message>
    <message>
        <source>ATOI</source>
        <translation>Ø EZ</translation>
    </message>
    <message>
        <source>Average Time On Ice</source>
        <translation>Durchschnittliche Eiszeit</translation>
    </message>
    <message>
        <source>TOT</source>
        <translation>GES</translation>
    </message>
    <message>
        <source>Total Time On Ice</source>
        <translation>Eiszeit gesamt</translation>
    </message>
    <message>
        <source>W</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>L</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Niederlagen</translation>
    </message>
    <message>
        <source>OT</source>
        <translation>NV</translation>
    </message>
    <message>
        <source>Ties / Overtime Losses</source>
        <translation>Unentschieden / Niederlagen n. V.</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>SgG</translation>
    </message>
    <message>
        <source>Shots Against</source>
        <translation>Schüsse gegen</translation>
    </message>
    <message>
        <source>GA</source>
        <translation>GT</translation>
    </message>
    <message>
        <source>Goals Against</source>
        <translation>Gegentore</translation>
    </message>
    <message>
        <source>GAA</source>
        <translation>GTS</translation>
    </message>
    <message>
        <source>Goals Against Average</source>
        <translation>Gegentorschnitt</translation>
    </message>
    <message>
        <source>SO</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>Shutouts</source>
        <translation>Zu-null-Spiele</translation>
    </message>
    <message>
        <source>SV</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Paraden</translation>
    </message>
    <message>
        <source>SV%</source>
        <translation>Fq%</translation>
    </message>
    <message>
        <source>Save Percentage</source>
        <translation>Fangquote</translation>
    </message>
    <message>
        <source>TOI</source>
        <translation>EZ</translation>
    </message>
    <message>
        <source>Time On Ice</source>
        <translation>Eiszeit</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYP</translation>
    </message>
    <message>
        <source>Contract Type</source>
        <translation>Vertragsart</translation>
    </message>
    <message>
        <source>TERM. CL.</source>
        <translation>AUSST.KL.</translation>
    </message>
    <message>
        <source>Termination Clause</source>
        <translation>Ausstiegsklausel</translation>
    </message>
    <message>
        <source>MINOR OPT.</source>
        <translation>FARM-OPT.</translation>
    </message>
    <message>
        <source>Minor Option</source>
        <translation>Farmteam-Option</translation>
    </message>
    <message>
        <source>BON. GP</source>
        <translation>PRÄM. SP</translation>
    </message>
    <message>
        <source>Contract Bonus: Games Played</source>
        <translation>Vertragsbonus: Spiele</translation>
    </message>
    <message>
        <source>BON. G</source>
        <translation>PRÄM. T</translation>
    </message>
    <message>
        <source>Contract Bonus: Goals</source>
        <translation>Vertragsbonus: Tore</translation>
    </message>
    <message>
        <source>BON. P</source>
        <translation>PRÄM. P</translation>
    </message>
    <message>
        <source>Contract Bonus: Points</source>
        <translation>Vertragsbonus: Punkte</translation>
    </message>
    <message>
        <source>DAYS</source>
        <translation>TAGE</translation>
    </message>
    <message>
        <source>Days Until Recovery</source>
        <translation>Tage bis zur Genesung</translation>
    </message>
    <message>
        <source>DTD%</source>
        <translation>TT%</translation>
    </message>
    <message>
        <source>Day-To-Day Percentage</source>
        <translation>Day-to-Day-Anteil</translation>
    </message>
    <message>
        <source>INJURY</source>
        <translation>VERLETZUNG</translation>
    </message>
    <message>
        <source>Injury Name</source>
        <translation>Verletzung</translation>
    </message>
    <message>
        <source>BODY PART</source>
        <translation>KÖRPERTEIL</translation>
    </message>
    <message>
        <source>Body Part</source>
        <translation>Körperteil</translation>
    </message>
    <message>
        <source>MIN DAYS</source>
        <translation>MIN. TAGE</translation>
    </message>
    <message>
        <source>Minimum Days Until Recovery</source>
        <translation>Mindestens Tage bis zur Genesung</translation>
    </message>
    <message>
        <source>MAX DAYS</source>
        <translation>MAX. TAGE</translation>
    </message>
    <message>
        <source>Maximum Days Until recovery</source>
        <translation>Höchstens Tage bis zur Genesung</translation>
    </message>
    <message>
        <source>Phyiscal</source>
        <translation>Physisch</translation>
    </message>
    <message>
        <source>Physical Development</source>
        <translation>Körperliche Entwicklung</translation>
    </message>
    <message>
        <source>Offense</source>
        <translation>Offensive</translation>
    </message>
    <message>
        <source>Offensive Development</source>
        <translation>Offensive Entwicklung</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Verteidiger</translation>
    </message>
    <message>
        <source>Defensive Development</source>
        <translation>Defensive Entwicklung</translation>
    </message>
    <message>
        <source>Shooting Development</source>
        <translation>Entwicklung Schuss</translation>
    </message>
    <message>
        <source>Technique</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Tchnical Development</source>
        <translation>Technische Entwicklung</translation>
    </message>
    <message>
        <source>Tactic</source>
        <translation>Taktik</translation>
    </message>
    <message>
        <source>Tactical Development</source>
        <translation>Taktische Entwicklung</translation>
    </message>
    <message>
        <source>Goalie Phy.</source>
        <translation>Torhüter Phy.</translation>
    </message>
    <message>
        <source>Goalie Physical Development</source>
        <translation>Torhüter: körperliche Entwicklung</translation>
    </message>
    <message>
        <source>Goalie Tec.</source>
        <translation>Torhüter Tech.</translation>
    </message>
    <message>
        <source>Goalie Technical Development</source>
        <translation>Torhüter: technische Entwicklung</translation>
    </message>
    <message>
        <source>SIGNABILITY</source>
        <translation>VERPFLICHTBARKEIT</translation>
    </message>
    <message>
        <source>Signability</source>
        <translation>Verpflichtbarkeit</translation>
    </message>
    <message>
        <source>PICK</source>
        <translation>PICK</translation>
    </message>
    <message>
        <source>Draft Pick</source>
        <translation>Draft-Pick</translation>
    </message>
    <message>
        <source>OVER</source>
        <translation>GES.</translation>
    </message>
    <message>
        <source>Overall Draft Pick</source>
        <translation>Gesamtposition im Draft</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>NEXT GAMES</source>
        <translation>NÄCHSTE</translation>
    </message>
    <message>
        <source>Next Games</source>
        <translation>Nächste Spiele</translation>
    </message>
    <message>
        <source>HOME TEAM</source>
        <translation>HEIMTEAM</translation>
    </message>
    <message>
        <source>Home Team</source>
        <translation>Heimteam</translation>
    </message>
    <message>
        <source>AWAY TEAM</source>
        <translation>GASTTEAM</translation>
    </message>
    <message>
        <source>Away Team</source>
        <translation>Gastteam</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>ERGEBNIS</translation>
    </message>
    <message>
        <source>Game Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Current Job</source>
        <translation>Aktueller Auftrag</translation>
    </message>
    <message>
        <source>Current Scouting Job</source>
        <translation>Aktueller Scoutingauftrag</translation>
    </message>
    <message>
        <source>Evaluate Ability</source>
        <translation>Stärke einschätzen</translation>
    </message>
    <message>
        <source>Evaluate Player Abilities</source>
        <translation>Stärke der Spieler einschätzen</translation>
    </message>
    <message>
        <source>EV. ABILITY</source>
        <translation>EINSCH. STÄRKE</translation>
    </message>
    <message>
        <source>Evaluate Potential</source>
        <translation>Potenzial einschätzen</translation>
    </message>
    <message>
        <source>Evaluate Player Potential</source>
        <translation>Potenzial der Spieler einschätzen</translation>
    </message>
    <message>
        <source>EV. POTENTIAL</source>
        <translation>EINSCH. POTENZIAL</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Effizienz</translation>
    </message>
    <message>
        <source>Scouting Efficiency</source>
        <translation>Scouting-Effizienz</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Scouting Connections</source>
        <translation>Scouting-Kontakte</translation>
    </message>
    <message>
        <source>PROGRESS</source>
        <translation>FORTSCHRITT</translation>
    </message>
    <message>
        <source>Scouting Progress</source>
        <translation>Scouting-Fortschritt</translation>
    </message>
    <message>
        <source>JOB</source>
        <translation>POSTEN</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>SALARY</source>
        <translation>GEHALT</translation>
    </message>
    <message>
        <source>Current Salary</source>
        <translation>Aktuelles Gehalt</translation>
    </message>
    <message>
        <source>DEMAND</source>
        <translation>FORDERUNG</translation>
    </message>
    <message>
        <source>Salary Demand</source>
        <translation>Gehaltsforderung</translation>
    </message>
    <message>
        <source>NAT. REPUT.</source>
        <translation>NAT. RUF</translation>
    </message>
    <message>
        <source>National Reputation</source>
        <translation>Ruf im Inland</translation>
    </message>
    <message>
        <source>INT. REPUT.</source>
        <translation>INT. RUF</translation>
    </message>
    <message>
        <source>International Reputation</source>
        <translation>Internationaler Ruf</translation>
    </message>
    <message>
        <source>TACTICS</source>
        <translation>TAKTIK</translation>
    </message>
    <message>
        <source>Prefered Tactical Adjustment</source>
        <translation>Bevorzugte taktische Ausrichtung</translation>
    </message>
    <message>
        <source>TRAINING</source>
        <translation>TRAINING</translation>
    </message>
    <message>
        <source>Prefered Training Adjustment</source>
        <translation>Bevorzugte Trainingsausrichtung</translation>
    </message>
    <message>
        <source>PLAYER MNG.</source>
        <translation>SPIELERFÜHR.</translation>
    </message>
    <message>
        <source>Player Management</source>
        <translation>Menschenführung</translation>
    </message>
    <message>
        <source>COACHING G</source>
        <translation>TRAINING T</translation>
    </message>
    <message>
        <source>Coaching Goalies</source>
        <translation>Training Torhüter</translation>
    </message>
    <message>
        <source>COACHING DEF</source>
        <translation>TRAINING DEF</translation>
    </message>
    <message>
        <source>Coaching Defenders</source>
        <translation>Training Verteidiger</translation>
    </message>
    <message>
        <source>COACHING FORW</source>
        <translation>TRAINING STURM</translation>
    </message>
    <message>
        <source>Coaching Forwards</source>
        <translation>Training Stürmer</translation>
    </message>
    <message>
        <source>COACHING Vets.</source>
        <translation>TRAINING Routin.</translation>
    </message>
    <message>
        <source>Coaching Veterans</source>
        <translation>Training Routiniers</translation>
    </message>
    <message>
        <source>COACHING Prosp.</source>
        <translation>TRAINING Talente</translation>
    </message>
    <message>
        <source>Coaching Prospects</source>
        <translation>Nachwuchs</translation>
    </message>
    <message>
        <source>GF</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Goals For</source>
        <translation>Tore</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>League Events</source>
        <translation>Liga-Ereignisse</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Message Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>GAMES</source>
        <translation>SPIELE</translation>
    </message>
    <message>
        <source>WINS</source>
        <translation>SIEGE</translation>
    </message>
    <message>
        <source>LOSSES</source>
        <translation>NIEDERLAGEN</translation>
    </message>
    <message>
        <source>LOSS OT</source>
        <translation>NIED. n.V.</translation>
    </message>
    <message>
        <source>Losses Overtime</source>
        <translation>Niederlagen n. V.</translation>
    </message>
    <message>
        <source>LOSS PS</source>
        <translation>NIED. n.P.</translation>
    </message>
    <message>
        <source>Losses Penalty Shots</source>
        <translation>Niederlagen n. P.</translation>
    </message>
    <message>
        <source>POINTS</source>
        <translation>PUNKTE</translation>
    </message>
    <message>
        <source>GOALS F</source>
        <translation>TORE</translation>
    </message>
    <message>
        <source>Goals F</source>
        <translation>Tore</translation>
    </message>
    <message>
        <source>GOALS A</source>
        <translation>GEGENTORE</translation>
    </message>
    <message>
        <source>DIFF</source>
        <translation>DIFF.</translation>
    </message>
    <message>
        <source>Goals Differential</source>
        <translation>Tordifferenz</translation>
    </message>
    <message>
        <source>HOME</source>
        <translation>HEIM</translation>
    </message>
    <message>
        <source>Home Record: Wins - Losses - Overtime Losses</source>
        <translation>Heimbilanz: Siege – Niederlagen – Niederlagen n. V.</translation>
    </message>
    <message>
        <source>AWAY</source>
        <translation>AUSWÄRTS</translation>
    </message>
    <message>
        <source>Away Record: Wins - Losses - Overtime Losses</source>
        <translation>Auswärtsbilanz: Siege – Niederlagen – Niederlagen n. V.</translation>
    </message>
    <message>
        <source>S/O</source>
        <translation>PEN</translation>
    </message>
    <message>
        <source>Shootouts</source>
        <translation>Penaltyschießen</translation>
    </message>
    <message>
        <source>STREAK</source>
        <translation>SERIE</translation>
    </message>
    <message>
        <source>Current Streak</source>
        <translation>Aktuelle Serie</translation>
    </message>
    <message>
        <source>Injury Status</source>
        <translation>Verletzungsstatus</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>TEAM</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>SPIELER</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STATUS</translation>
    </message>
    <message>
        <source>G1</source>
        <translation>T1</translation>
    </message>
    <message>
        <source>Starting Goalie</source>
        <translation>Stammtorhüter</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>T2</translation>
    </message>
    <message>
        <source>Backup Goalie</source>
        <translation>Ersatztorhüter</translation>
    </message>
    <message>
        <source>G/G</source>
        <translation>T/Sp</translation>
    </message>
    <message>
        <source>Goals / Games Played</source>
        <translation>Tore / Spiele</translation>
    </message>
    <message>
        <source>A/G</source>
        <translation>A/Sp</translation>
    </message>
    <message>
        <source>Assists / Games Played</source>
        <translation>Vorlagen / Spiele</translation>
    </message>
    <message>
        <source>S/G</source>
        <translation>Sch/Sp</translation>
    </message>
    <message>
        <source>Shots / Games Played</source>
        <translation>Schüsse / Spiele</translation>
    </message>
    <message>
        <source>SM</source>
        <translation>SchD</translation>
    </message>
    <message>
        <source>Shots Missed</source>
        <translation>Schüsse daneben</translation>
    </message>
    <message>
        <source>SM/G</source>
        <translation>SchD/Sp</translation>
    </message>
    <message>
        <source>Shots Missed / Games Played</source>
        <translation>Schüsse daneben / Spiele</translation>
    </message>
    <message>
        <source>PMIN</source>
        <translation>KS</translation>
    </message>
    <message>
        <source>Minor Penalties</source>
        <translation>Kleine Strafen</translation>
    </message>
    <message>
        <source>PMAJ</source>
        <translation>GS</translation>
    </message>
    <message>
        <source>Major Penalties</source>
        <translation>Große Strafen</translation>
    </message>
    <message>
        <source>PMIS</source>
        <translation>DS</translation>
    </message>
    <message>
        <source>Misconduct Penalties</source>
        <translation>Disziplinarstrafen</translation>
    </message>
    <message>
        <source>PGAM</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Match Penalties</source>
        <translation>Matchstrafen</translation>
    </message>
    <message>
        <source>InD</source>
        <translation>Verl</translation>
    </message>
    <message>
        <source>Injury Days</source>
        <translation>Verletzungstage</translation>
    </message>
    <message>
        <source>RND</source>
        <translation>RD</translation>
    </message>
    <message>
        <source>Draft Round</source>
        <translation>Draftrunde</translation>
    </message>
    <message>
        <source>ABB</source>
        <translation>KÜRZ.</translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>NR</source>
        <translation>NR</translation>
    </message>
    <message>
        <source>Jersey Number</source>
        <translation>Trikotnummer</translation>
    </message>
    <message>
        <source>MIN</source>
        <translation>MIN</translation>
    </message>
    <message>
        <source>Minutes Played</source>
        <translation>Gespielte Minuten</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Player&apos;s development is slowed because he is unhappy with the team.</source>
        <translation>Die Entwicklung des Spielers stockt, weil er im Team unzufrieden ist.</translation>
    </message>
    <message>
        <source>C</source>
        <translation>K</translation>
    </message>
    <message>
        <source>This level of competition does not present a serious challenge to the player, limiting his development.</source>
        <translation>Diese Spielklasse fordert den Spieler nicht richtig, das bremst seine Entwicklung.</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>The coaching staff&apos;s poor teaching skills are restricting the player&apos;s development.</source>
        <translation>Das schwache Trainerteam bremst die Entwicklung des Spielers.</translation>
    </message>
    <message>
        <source>OffMen</source>
        <translation>OffMen</translation>
    </message>
    <message>
        <source>Offensive Mental (Offensive Read, Getting Open, Screening)</source>
        <translation>Offensiv mental (Spielverständnis, Freilaufen, Sicht nehmen)</translation>
    </message>
    <message>
        <source>OffSki</source>
        <translation>OffTec</translation>
    </message>
    <message>
        <source>Offensive Skill (Passing, Puckhandling, Shooting Accuracy, Shooting Range)</source>
        <translation>Offensiv technisch (Passspiel, Scheibenführung, Schussgenauigkeit, Schussreichweite)</translation>
    </message>
    <message>
        <source>DefMen</source>
        <translation>DefMen</translation>
    </message>
    <message>
        <source>Defensive Mental (Defensive Read, Positioning, Shot Blocking)</source>
        <translation>Defensiv mental (Spielverständnis, Stellungsspiel, Schüsse blocken)</translation>
    </message>
    <message>
        <source>DefSki</source>
        <translation>DefTec</translation>
    </message>
    <message>
        <source>Defensive Skill (Faceoffs, Hitting, Pokechecking, Checking)</source>
        <translation>Defensiv technisch (Bullys, Körperchecks, Stockcheck, Checken)</translation>
    </message>
    <message>
        <source>PhyNSka</source>
        <translation>PhyoE</translation>
    </message>
    <message>
        <source>Physical NonSkating (Stamina, Strength, Fighting)</source>
        <translation>Körperlich ohne Eislaufen (Ausdauer, Kraft, Faustkampf)</translation>
    </message>
    <message>
        <source>PhySka</source>
        <translation>PhyE</translation>
    </message>
    <message>
        <source>Physical Skating (Acceleration, Agility, Balance, Speed)</source>
        <translation>Körperlich Eislaufen (Antritt, Beweglichkeit, Balance, Schnelligkeit)</translation>
    </message>
    <message>
        <source>MenOn</source>
        <translation>MenOn</translation>
    </message>
    <message>
        <source>Mental OnIce (Aggression, Bravery/Mental Toughness, Teamplayer, Temperament/Stamina)</source>
        <translation>Mental auf dem Eis (Aggressivität, Mut/mentale Stärke, Teamgeist, Temperament/Ausdauer)</translation>
    </message>
    <message>
        <source>MenOff</source>
        <translation>MenOff</translation>
    </message>
    <message>
        <source>Mental OffIce (Determination , Leadership, Coachability)</source>
        <translation>Mental neben dem Eis (Entschlossenheit, Führungsqualität, Lernbereitschaft)</translation>
    </message>
    <message>
        <source>GoaMen</source>
        <translation>TorMen</translation>
    </message>
    <message>
        <source>Goalie Mental (Positioning, Poke Check, Rebound, Puckhandling)</source>
        <translation>Torhüter mental (Stellungsspiel, Stockcheck, Abpraller, Scheibenführung)</translation>
    </message>
    <message>
        <source>GoaSki</source>
        <translation>TorTec</translation>
    </message>
    <message>
        <source>Goalie Skill (Blocker, Glove, Reflexes, Skating, Passing)</source>
        <translation>Torhüter technisch (Stockhand, Fanghand, Reflexe, Eislaufen, Passspiel)</translation>
    </message>
    <message>
        <source>PEN</source>
        <translation>STR</translation>
    </message>
    <message>
        <source>PEN/G</source>
        <translation>STR/Sp</translation>
    </message>
    <message>
        <source>Minor Penalties per Game</source>
        <translation>Kleine Strafen pro Spiel</translation>
    </message>
    <message>
        <source>SB/G</source>
        <translation>Blk/Sp</translation>
    </message>
    <message>
        <source>Shots Blocked per Game</source>
        <translation>Geblockte Schüsse pro Spiel</translation>
    </message>
    <message>
        <source>FO/G</source>
        <translation>Bul/Sp</translation>
    </message>
    <message>
        <source>Faceoffs per Game</source>
        <translation>Bullys pro Spiel</translation>
    </message>
    <message>
        <source>PP GA</source>
        <translation>ÜZ GT</translation>
    </message>
    <message>
        <source>Power Play Goals Against</source>
        <translation>Gegentore in Unterzahl</translation>
    </message>
    <message>
        <source>SH GA</source>
        <translation>UZ GT</translation>
    </message>
    <message>
        <source>Shorthanded Goals Against</source>
        <translation>Gegentore in Überzahl</translation>
    </message>
    <message>
        <source>PP Ch</source>
        <translation>ÜZ Ch</translation>
    </message>
    <message>
        <source>Power Play Opportunites</source>
        <translation>Überzahlspiele</translation>
    </message>
    <message>
        <source>SH Ch</source>
        <translation>UZ Ch</translation>
    </message>
    <message>
        <source>Penalty Kills</source>
        <translation>Unterzahlspiele</translation>
    </message>
    <message>
        <source>PP%</source>
        <translation>ÜZ%</translation>
    </message>
    <message>
        <source>Power Play Percentage</source>
        <translation>Überzahlquote</translation>
    </message>
    <message>
        <source>SH%</source>
        <translation>UZ%</translation>
    </message>
    <message>
        <source>Penalty Kill Percentage</source>
        <translation>Unterzahlquote</translation>
    </message>
    <message>
        <source>PTS</source>
        <translation>Pkt</translation>
    </message>
    <message>
        <source>SHA</source>
        <translation>UZA</translation>
    </message>
    <message>
        <source>Shorthanded Assists</source>
        <translation>Vorlagen in Unterzahl</translation>
    </message>
    <message>
        <source>LG</source>
        <translation>LIGA</translation>
    </message>
    <message>
        <source>League</source>
        <translation>Liga</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>LST</translation>
    </message>
    <message>
        <source>Position on your Draft List</source>
        <translation>Platz auf deiner Draftliste</translation>
    </message>
    <message>
        <source>PP G</source>
        <translation>ÜZ T</translation>
    </message>
    <message>
        <source>PP A</source>
        <translation>ÜZ A</translation>
    </message>
    <message>
        <source>Powerplay Assists</source>
        <translation>Vorlagen in Überzahl</translation>
    </message>
    <message>
        <source>SH G</source>
        <translation>UZ T</translation>
    </message>
    <message>
        <source>SH A</source>
        <translation>UZ A</translation>
    </message>
    <message>
        <source>FO W</source>
        <translation>Bul G</translation>
    </message>
    <message>
        <source>H</source>
        <translation>Ch</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>%1 weeks</source>
        <translation>%1 Wochen</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 Monate</translation>
    </message>
    <message>
        <source>Living Legend</source>
        <translation>Lebende Legende</translation>
    </message>
</context>
<context>
    <name>CInjuryType</name>
    <message>
        <source>Undisclosed</source>
        <translation>Nicht bekannt</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Arm</translation>
    </message>
    <message>
        <source>Leg</source>
        <translation>Bein</translation>
    </message>
    <message>
        <source>Torso</source>
        <translation>Oberkörper</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Kopf</translation>
    </message>
    <message>
        <source>Bruised Thigh</source>
        <translation>Oberschenkelprellung</translation>
    </message>
    <message>
        <source>a bruised thigh</source>
        <translation>Oberschenkelprellung</translation>
    </message>
    <message>
        <source>Bruised Hand</source>
        <translation>Handprellung</translation>
    </message>
    <message>
        <source>a bruised hand</source>
        <translation>Handprellung</translation>
    </message>
    <message>
        <source>Bruised Foot</source>
        <translation>Fußprellung nach einem geblockten Schuss</translation>
    </message>
    <message>
        <source>a bruised foot from a blocked shot</source>
        <translation>Fußprellung nach einem geblockten Schuss</translation>
    </message>
    <message>
        <source>Pulled Muscle</source>
        <translation>Muskelzerrung im Bein</translation>
    </message>
    <message>
        <source>a pulled muscle in his leg</source>
        <translation>Muskelzerrung im Bein</translation>
    </message>
    <message>
        <source>Groin Strain</source>
        <translation>Leistenzerrung</translation>
    </message>
    <message>
        <source>a strained groin</source>
        <translation>Leistenzerrung</translation>
    </message>
    <message>
        <source>Hamstring Strain</source>
        <translation>Zerrung des hinteren Oberschenkels</translation>
    </message>
    <message>
        <source>a strained hamstring</source>
        <translation>Zerrung des hinteren Oberschenkels</translation>
    </message>
    <message>
        <source>Hip Flexor Strain</source>
        <translation>Zerrung des Hüftbeugers</translation>
    </message>
    <message>
        <source>a strained hip flexor</source>
        <translation>Zerrung des Hüftbeugers</translation>
    </message>
    <message>
        <source>Sprained Knee</source>
        <translation>Knieverstauchung</translation>
    </message>
    <message>
        <source>a sprained knee</source>
        <translation>Knieverstauchung</translation>
    </message>
    <message>
        <source>High Ankle Sprain</source>
        <translation>Syndesmoseverletzung am Sprunggelenk</translation>
    </message>
    <message>
        <source>a high ankle sprain</source>
        <translation>Syndesmoseverletzung am Sprunggelenk</translation>
    </message>
    <message>
        <source>Sprained Ankle</source>
        <translation>Verstauchter Knöchel</translation>
    </message>
    <message>
        <source>a sprained ankle</source>
        <translation>Verstauchter Knöchel</translation>
    </message>
    <message>
        <source>Torn MCL</source>
        <translation>Innenbandriss im Knie</translation>
    </message>
    <message>
        <source>a torn medial collateral ligament</source>
        <translation>Innenbandriss im Knie</translation>
    </message>
    <message>
        <source>Ruptured Achilles Tendon</source>
        <translation>Achillessehnenriss</translation>
    </message>
    <message>
        <source>a ruptured Achilles tendon</source>
        <translation>Achillessehnenriss</translation>
    </message>
    <message>
        <source>Torn ACL</source>
        <translation>Kreuzbandriss</translation>
    </message>
    <message>
        <source>a torn anterior cruciate ligament</source>
        <translation>Kreuzbandriss</translation>
    </message>
    <message>
        <source>Torn Hip Labrum</source>
        <translation>Labrumriss in der Hüfte</translation>
    </message>
    <message>
        <source>a torn labrum in his hip</source>
        <translation>Labrumriss in der Hüfte</translation>
    </message>
    <message>
        <source>Broken Foot</source>
        <translation>Fußbruch</translation>
    </message>
    <message>
        <source>a broken foot</source>
        <translation>Fußbruch</translation>
    </message>
    <message>
        <source>Broken Leg</source>
        <translation>Beinbruch</translation>
    </message>
    <message>
        <source>a broken leg</source>
        <translation>Beinbruch</translation>
    </message>
    <message>
        <source>Knee Contusion</source>
        <translation>Knieprellung</translation>
    </message>
    <message>
        <source>a knee contusion</source>
        <translation>Knieprellung</translation>
    </message>
    <message>
        <source>Sore Wrist</source>
        <translation>Schmerzendes Handgelenk</translation>
    </message>
    <message>
        <source>a sore wrist</source>
        <translation>Schmerzendes Handgelenk</translation>
    </message>
    <message>
        <source>Broken Hand</source>
        <translation>Handbruch</translation>
    </message>
    <message>
        <source>a broken hand</source>
        <translation>Handbruch</translation>
    </message>
    <message>
        <source>Broken Finger</source>
        <translation>Fingerbruch</translation>
    </message>
    <message>
        <source>a broken finger</source>
        <translation>Fingerbruch</translation>
    </message>
    <message>
        <source>Broken Wrist</source>
        <translation>Handgelenksbruch</translation>
    </message>
    <message>
        <source>a broken wrist</source>
        <translation>Handgelenksbruch</translation>
    </message>
    <message>
        <source>Sprained Wrist</source>
        <translation>Verstauchtes Handgelenk</translation>
    </message>
    <message>
        <source>a sprained wrist</source>
        <translation>Verstauchtes Handgelenk</translation>
    </message>
    <message>
        <source>Elbow Injury</source>
        <translation>Ellbogenverletzung</translation>
    </message>
    <message>
        <source>an elbow injury</source>
        <translation>Ellbogenverletzung</translation>
    </message>
    <message>
        <source>Separated Shoulder</source>
        <translation>Schultereckgelenksprengung</translation>
    </message>
    <message>
        <source>a separated shoulder</source>
        <translation>Schultereckgelenksprengung</translation>
    </message>
    <message>
        <source>Dislocated Shoulder</source>
        <translation>Ausgekugelte Schulter</translation>
    </message>
    <message>
        <source>a dislocated shoulder</source>
        <translation>Ausgekugelte Schulter</translation>
    </message>
    <message>
        <source>Torn Shoulder Labrum</source>
        <translation>Labrumriss in der Schulter</translation>
    </message>
    <message>
        <source>a torn labrum in his shoulder</source>
        <translation>Labrumriss in der Schulter</translation>
    </message>
    <message>
        <source>Broken Collarbone</source>
        <translation>Schlüsselbeinbruch</translation>
    </message>
    <message>
        <source>a broken collarbone</source>
        <translation>Schlüsselbeinbruch</translation>
    </message>
    <message>
        <source>Bruised Ribs</source>
        <translation>Rippenprellung</translation>
    </message>
    <message>
        <source>bruised ribs</source>
        <translation>Rippenprellung</translation>
    </message>
    <message>
        <source>Cracked Ribs</source>
        <translation>Rippenanbruch</translation>
    </message>
    <message>
        <source>cracked ribs</source>
        <translation>Rippenanbruch</translation>
    </message>
    <message>
        <source>Back Spasms</source>
        <translation>Rückenkrämpfe</translation>
    </message>
    <message>
        <source>back spasms</source>
        <translation>Rückenkrämpfe</translation>
    </message>
    <message>
        <source>Abdominal Strain</source>
        <translation>Bauchmuskelzerrung</translation>
    </message>
    <message>
        <source>an abdominal strain</source>
        <translation>Bauchmuskelzerrung</translation>
    </message>
    <message>
        <source>Sports Hernia</source>
        <translation>Sportlerleiste</translation>
    </message>
    <message>
        <source>a sports hernia</source>
        <translation>Sportlerleiste</translation>
    </message>
    <message>
        <source>Facial Cut</source>
        <translation>Schnittwunde im Gesicht</translation>
    </message>
    <message>
        <source>a cut to the face</source>
        <translation>Schnittwunde im Gesicht</translation>
    </message>
    <message>
        <source>Concussion</source>
        <translation>Gehirnerschütterung</translation>
    </message>
    <message>
        <source>a concussion</source>
        <translation>Gehirnerschütterung</translation>
    </message>
    <message>
        <source>Severe Concussion</source>
        <translation>Schwere Gehirnerschütterung</translation>
    </message>
    <message>
        <source>a severe concussion</source>
        <translation>Schwere Gehirnerschütterung</translation>
    </message>
    <message>
        <source>Post-Concussion Syndrome</source>
        <translation>Postkommotionelles Syndrom</translation>
    </message>
    <message>
        <source>post-concussion syndrome</source>
        <translation>Postkommotionelles Syndrom</translation>
    </message>
    <message>
        <source>Broken Nose</source>
        <translation>Nasenbeinbruch</translation>
    </message>
    <message>
        <source>a broken nose</source>
        <translation>Nasenbeinbruch</translation>
    </message>
    <message>
        <source>Broken Jaw</source>
        <translation>Kieferbruch</translation>
    </message>
    <message>
        <source>a broken jaw</source>
        <translation>Kieferbruch</translation>
    </message>
    <message>
        <source>Eye Injury</source>
        <translation>Augenverletzung</translation>
    </message>
    <message>
        <source>an eye injury</source>
        <translation>Augenverletzung</translation>
    </message>
    <message>
        <source>Neck Strain</source>
        <translation>Nackenzerrung</translation>
    </message>
    <message>
        <source>a strained neck</source>
        <translation>Nackenzerrung</translation>
    </message>
    <message>
        <source>Upper-Body Injury</source>
        <translation>Oberkörperverletzung</translation>
    </message>
    <message>
        <source>an upper-body injury</source>
        <translation>Oberkörperverletzung</translation>
    </message>
    <message>
        <source>Lower-Body Injury</source>
        <translation>Unterkörperverletzung</translation>
    </message>
    <message>
        <source>a lower-body injury</source>
        <translation>Unterkörperverletzung</translation>
    </message>
    <message>
        <source>Undisclosed Injury</source>
        <translation>Nicht näher bezeichnete Verletzung</translation>
    </message>
    <message>
        <source>an undisclosed injury</source>
        <translation>Nicht näher bezeichnete Verletzung</translation>
    </message>
    <message>
        <source>Spinal Injury</source>
        <translation>Karrieregefährdende Wirbelsäulenverletzung</translation>
    </message>
    <message>
        <source>a career-threatening spinal injury</source>
        <translation>Karrieregefährdende Wirbelsäulenverletzung</translation>
    </message>
    <message>
        <source>Shattered Knee</source>
        <translation>Karrieregefährdende Knieverletzung</translation>
    </message>
    <message>
        <source>a knee injury that threatens his career</source>
        <translation>Karrieregefährdende Knieverletzung</translation>
    </message>
    <message>
        <source>Career-Threatening Concussion</source>
        <translation>Karrieregefährdende Gehirnerschütterung</translation>
    </message>
    <message>
        <source>a concussion that threatens his career</source>
        <translation>Karrieregefährdende Gehirnerschütterung</translation>
    </message>
    <message>
        <source>Illness</source>
        <translation>Krankheit</translation>
    </message>
    <message>
        <source>an illness</source>
        <translation>Krankheit</translation>
    </message>
    <message>
        <source>Flu</source>
        <translation>Grippe</translation>
    </message>
    <message>
        <source>the flu</source>
        <translation>Grippe</translation>
    </message>
    <message>
        <source>Food Poisoning</source>
        <translation>Lebensmittelvergiftung</translation>
    </message>
    <message>
        <source>food poisoning</source>
        <translation>Lebensmittelvergiftung</translation>
    </message>
    <message>
        <source>Stiff Back</source>
        <translation>Verspannter Rücken nach dem Training</translation>
    </message>
    <message>
        <source>a stiff back from practice</source>
        <translation>Verspannter Rücken nach dem Training</translation>
    </message>
    <message>
        <source>Twisted Ankle</source>
        <translation>Im Training umgeknickter Knöchel</translation>
    </message>
    <message>
        <source>an ankle he twisted in practice</source>
        <translation>Im Training umgeknickter Knöchel</translation>
    </message>
    <message>
        <source>Sore Knee</source>
        <translation>Schmerzendes Knie</translation>
    </message>
    <message>
        <source>a sore knee</source>
        <translation>Schmerzendes Knie</translation>
    </message>
    <message>
        <source>Mononucleosis</source>
        <translation>Pfeiffersches Drüsenfieber</translation>
    </message>
    <message>
        <source>mononucleosis</source>
        <translation>Pfeiffersches Drüsenfieber</translation>
    </message>
    <message>
        <source>Knee Surgery</source>
        <translation>Knieoperation</translation>
    </message>
    <message>
        <source>a knee that needs surgery</source>
        <translation>Knieoperation</translation>
    </message>
    <message>
        <source>Shoulder Surgery</source>
        <translation>Schulteroperation</translation>
    </message>
    <message>
        <source>a shoulder that needs surgery</source>
        <translation>Schulteroperation</translation>
    </message>
    <message>
        <source>Hip Surgery</source>
        <translation>Hüftoperation</translation>
    </message>
    <message>
        <source>a hip that needs surgery</source>
        <translation>Hüftoperation</translation>
    </message>
    <message>
        <source>Heart Condition</source>
        <translation>Herzleiden</translation>
    </message>
    <message>
        <source>a heart condition</source>
        <translation>Herzleiden</translation>
    </message>
</context>
<context>
    <name>CLeague</name>
    <message>
        <source>College League</source>
        <translation>College-Liga</translation>
    </message>
    <message>
        <source>Junior A League</source>
        <translation>Junior-A-Liga</translation>
    </message>
    <message>
        <source>European Junior League</source>
        <translation>Europäische Juniorenliga</translation>
    </message>
    <message>
        <source>Major Junior League</source>
        <translation>Major-Junior-Liga</translation>
    </message>
    <message>
        <source>Junior League</source>
        <translation>Juniorenliga</translation>
    </message>
    <message>
        <source>Regular Season</source>
        <translation>Hauptrunde</translation>
    </message>
    <message>
        <source>Playoffs</source>
        <translation>Playoffs</translation>
    </message>
    <message>
        <source>Offseason</source>
        <translation>Sommerpause</translation>
    </message>
    <message>
        <source>Preseason</source>
        <translation>Vorbereitung</translation>
    </message>
    <message>
        <source>Regular Season Start</source>
        <translation>Start der Hauptrunde</translation>
    </message>
    <message>
        <source>Preseason Start</source>
        <translation>Start der Vorbereitung</translation>
    </message>
    <message>
        <source>Won at %1, %2-%3</source>
        <translation>Sieg bei %1, %2-%3</translation>
    </message>
    <message>
        <source>Lost at %1, %2-%3</source>
        <translation>Niederl. bei %1, %2-%3</translation>
    </message>
    <message>
        <source>Drawn at %1, %2-%3</source>
        <translation>Remis bei %1, %2-%3</translation>
    </message>
    <message>
        <source>Lost vs %1, %2-%3</source>
        <translation>Niederl. gg. %1, %2-%3</translation>
    </message>
    <message>
        <source>Won vs %1, %2-%3</source>
        <translation>Sieg gg. %1, %2-%3</translation>
    </message>
    <message>
        <source>Drawn vs %1, %2-%3</source>
        <translation>Remis gg. %1, %2-%3</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>Bei %1</translation>
    </message>
    <message>
        <source>Vs %1</source>
        <translation>Gegen %1</translation>
    </message>
    <message>
        <source>%1-%2-%3 vs. %4</source>
        <translation>%1-%2-%3 gg. %4</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>PL.</translation>
    </message>
    <message>
        <source>GAMES</source>
        <translation>SPIELE</translation>
    </message>
    <message>
        <source>WINS</source>
        <translation>SIEGE</translation>
    </message>
    <message>
        <source>LOSSES</source>
        <translation>NIED.</translation>
    </message>
    <message>
        <source>LOSS OT</source>
        <translation>NIED. n.V.</translation>
    </message>
    <message>
        <source>LOSS PS</source>
        <translation>NIED. n.P.</translation>
    </message>
    <message>
        <source>DRAW</source>
        <translation>REMIS</translation>
    </message>
    <message>
        <source>POINTS</source>
        <translation>PUNKTE</translation>
    </message>
    <message>
        <source>GOALS F</source>
        <translation>TORE</translation>
    </message>
    <message>
        <source>GOALS A</source>
        <translation>GEGENT.</translation>
    </message>
    <message>
        <source>DIFF</source>
        <translation>DIFF.</translation>
    </message>
    <message>
        <source>HOME</source>
        <translation>HEIM</translation>
    </message>
    <message>
        <source>AWAY</source>
        <translation>AUSW.</translation>
    </message>
    <message>
        <source>S/O</source>
        <translation>n.P.</translation>
    </message>
</context>
<context>
    <name>CPerson</name>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>GM / Head Coach</source>
        <translation>Sportdirektor / Cheftrainer</translation>
    </message>
    <message>
        <source>General Manager</source>
        <translation>Sportdirektor</translation>
    </message>
    <message>
        <source>Head Coach</source>
        <translation>Cheftrainer</translation>
    </message>
    <message>
        <source>Team Owner</source>
        <translation>Teambesitzer</translation>
    </message>
    <message>
        <source>Scout</source>
        <translation>Scout</translation>
    </message>
    <message>
        <source>Assistant Coach</source>
        <translation>Co-Trainer</translation>
    </message>
    <message>
        <source>Commissioner</source>
        <translation>Ligaleiter</translation>
    </message>
    <message>
        <source>Age %1</source>
        <translation>Alter %1</translation>
    </message>
    <message>
        <source>Very Happy</source>
        <translation>Sehr zufrieden</translation>
    </message>
    <message>
        <source>Happy</source>
        <translation>Zufrieden</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>In Ordnung</translation>
    </message>
    <message>
        <source>Angry</source>
        <translation>Verärgert</translation>
    </message>
    <message>
        <source>Unhappy</source>
        <translation>Unzufrieden</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>CPersonnel</name>
    <message>
        <source>Ok, let&apos;s make a deal!</source>
        <translation>Okay, abgemacht!</translation>
    </message>
    <message>
        <source>Here is my offer again: A yearly salary of %1 and a contract length of %2 year(s).</source>
        <translation>Hier noch einmal mein Angebot: ein Jahresgehalt von %1 und eine Laufzeit von %2 Jahr(en).</translation>
    </message>
    <message>
        <source>A yearly salary of %1 and a contract length of %2 year(s).</source>
        <translation>Ein Jahresgehalt von %1 und eine Laufzeit von %2 Jahr(en).</translation>
    </message>
    <message>
        <source>Not At All</source>
        <translation>Überhaupt nicht</translation>
    </message>
    <message>
        <source>Very Low</source>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Below Average</source>
        <translation>Unterdurchschnittlich</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Above Average</source>
        <translation>Überdurchschnittlich</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>Desperate</source>
        <translation>Verzweifelt</translation>
    </message>
    <message>
        <source>Excessively</source>
        <translation>Übermäßig</translation>
    </message>
    <message>
        <source>Very Defensive</source>
        <translation>Sehr defensiv</translation>
    </message>
    <message>
        <source>Defensive</source>
        <translation>Defensiv</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Offensive</source>
        <translation>Offensiv</translation>
    </message>
    <message>
        <source>Very Offensive</source>
        <translation>Sehr offensiv</translation>
    </message>
    <message>
        <source>Very Easy</source>
        <translation>Sehr leicht</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Very Hard</source>
        <translation>Sehr schwer</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>Physical Strong</source>
        <translation>Körperlich stark</translation>
    </message>
    <message>
        <source>Mental Strong</source>
        <translation>Mental stark</translation>
    </message>
    <message>
        <source>Technical Strong</source>
        <translation>Technisch stark</translation>
    </message>
    <message>
        <source>Physical-Offensive</source>
        <translation>Körperlich-offensiv</translation>
    </message>
    <message>
        <source>Physical-Defensive</source>
        <translation>Körperlich-defensiv</translation>
    </message>
    <message>
        <source>Mental-Offensive</source>
        <translation>Mental-offensiv</translation>
    </message>
    <message>
        <source>Mental-Defensive</source>
        <translation>Mental-defensiv</translation>
    </message>
    <message>
        <source>I&apos;m not interested in further negotiations!</source>
        <translation>Ich habe kein Interesse an weiteren Verhandlungen!</translation>
    </message>
    <message>
        <source>I think we should continue the successful work. Let&apos;s negotiate a new contract.</source>
        <translation>Ich finde, wir sollten die erfolgreiche Arbeit fortsetzen. Lass uns über einen neuen Vertrag reden.</translation>
    </message>
    <message>
        <source>Thank you very much for your interest in the job.</source>
        <translation>Vielen Dank für dein Interesse an der Stelle.</translation>
    </message>
    <message>
        <source>Your last demand was smaller!</source>
        <translation>Deine letzte Forderung war niedriger!</translation>
    </message>
    <message>
        <source>Your salary demand is too high.&lt;br&gt;</source>
        <translation>Deine Gehaltsforderung ist zu hoch.&lt;br&gt;</translation>
    </message>
    <message>
        <source>The salary is ok, but I want a longer contract.&lt;br&gt;</source>
        <translation>Das Gehalt passt, aber ich möchte einen längeren Vertrag.&lt;br&gt;</translation>
    </message>
    <message>
        <source>The salary is ok, I prefer a shorter contract duration.&lt;br&gt;</source>
        <translation>Das Gehalt passt, aber mir wäre eine kürzere Laufzeit lieber.&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Ok, I will reduce the contract duration. </source>
        <translation>&lt;br&gt;Gut, ich verkürze die Vertragslaufzeit. </translation>
    </message>
    <message>
        <source>&lt;br&gt;Ok, I will raise the contract duration. </source>
        <translation>&lt;br&gt;Gut, ich verlängere die Vertragslaufzeit. </translation>
    </message>
    <message>
        <source>&lt;br&gt;Ok, I will add some money. </source>
        <translation>&lt;br&gt;Gut, ich lege etwas Geld drauf. </translation>
    </message>
    <message>
        <source>&lt;br&gt;Ok, I will add some money but I insist on the contract length. </source>
        <translation>&lt;br&gt;Gut, ich lege etwas Geld drauf, bestehe aber auf der Vertragslaufzeit. </translation>
    </message>
    <message>
        <source>Here is my counter offer:</source>
        <translation>Hier ist mein Gegenangebot:</translation>
    </message>
    <message>
        <source>%1 Weeks</source>
        <translation>%1 Wochen</translation>
    </message>
    <message>
        <source>1 Week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>No Assignment</source>
        <translation>Kein Auftrag</translation>
    </message>
    <message>
        <source>Short List</source>
        <translation>Merkliste</translation>
    </message>
    <message>
        <source>Free Agents</source>
        <translation>Vereinslose Spieler</translation>
    </message>
    <message>
        <source>I can offer a yearly salary of: %1 and a contract length of %2 year(s).</source>
        <translation>Ich kann dir ein Jahresgehalt von %1 bei einer Vertragslaufzeit von %2 Jahr(en) anbieten.</translation>
    </message>
</context>
<context>
    <name>CPenaltyType</name>
    <message>
        <source>Hooking</source>
        <translation>Haken</translation>
    </message>
    <message>
        <source>Hi-Sticking</source>
        <translation>Hoher Stock</translation>
    </message>
    <message>
        <source>Slashing</source>
        <translation>Stockschlag</translation>
    </message>
    <message>
        <source>Tripping</source>
        <translation>Beinstellen</translation>
    </message>
    <message>
        <source>Cross-Checking</source>
        <translation>Crosscheck</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Holding the Stick</source>
        <translation>Stockhalten</translation>
    </message>
    <message>
        <source>Interference</source>
        <translation>Behinderung</translation>
    </message>
    <message>
        <source>Goaltender Interference</source>
        <translation>Torhüterbehinderung</translation>
    </message>
    <message>
        <source>Roughing</source>
        <translation>Unnötige Härte</translation>
    </message>
    <message>
        <source>Boarding</source>
        <translation>Check gegen die Bande</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Anspringen</translation>
    </message>
    <message>
        <source>Elbowing</source>
        <translation>Ellbogencheck</translation>
    </message>
    <message>
        <source>Kneeing</source>
        <translation>Kniecheck</translation>
    </message>
    <message>
        <source>Delay of Game</source>
        <translation>Spielverzögerung</translation>
    </message>
    <message>
        <source>Too Many Men on the Ice</source>
        <translation>Zu viele Spieler auf dem Eis</translation>
    </message>
    <message>
        <source>Unsportsmanlike Conduct</source>
        <translation>Unsportliches Verhalten</translation>
    </message>
    <message>
        <source>Embellishment</source>
        <translation>Schwalbe</translation>
    </message>
    <message>
        <source>Spearing</source>
        <translation>Stockstich</translation>
    </message>
    <message>
        <source>Checking from Behind</source>
        <translation>Check von hinten</translation>
    </message>
    <message>
        <source>Boarding (Major)</source>
        <translation>Check gegen die Bande (große Strafe)</translation>
    </message>
    <message>
        <source>Misconduct</source>
        <translation>Disziplinarstrafe</translation>
    </message>
    <message>
        <source>Game Misconduct</source>
        <translation>Spieldauer-Disziplinarstrafe</translation>
    </message>
    <message>
        <source>Fighting</source>
        <translation>Faustkampf</translation>
    </message>
    <message>
        <source>Hi-Sticking (Double Minor)</source>
        <translation>Hoher Stock (doppelte kleine Strafe)</translation>
    </message>
</context>
<context>
    <name>CPlayer</name>
    <message>
        <source>Position Left Defender +1</source>
        <translation>Position Linker Verteidiger +1</translation>
    </message>
    <message>
        <source>Position Right Defender +1</source>
        <translation>Position Rechter Verteidiger +1</translation>
    </message>
    <message>
        <source>Position Left Wing +1</source>
        <translation>Position Linker Flügel +1</translation>
    </message>
    <message>
        <source>Position Center +1</source>
        <translation>Position Center +1</translation>
    </message>
    <message>
        <source>Position Right Wing +1</source>
        <translation>Position Rechter Flügel +1</translation>
    </message>
    <message>
        <source>Free Agent</source>
        <translation>Vereinslos</translation>
    </message>
    <message>
        <source>%1 kg</source>
        <translation>%1 kg</translation>
    </message>
    <message>
        <source>%1 lbs</source>
        <translation>%1 lbs</translation>
    </message>
    <message>
        <source>Team Role</source>
        <translation>Rolle im Team</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Vertrag</translation>
    </message>
    <message>
        <source>Promotion</source>
        <translation>Berufung</translation>
    </message>
    <message>
        <source>Sent Down</source>
        <translation>Heruntergeschickt</translation>
    </message>
    <message>
        <source>Playing Time</source>
        <translation>Eiszeit</translation>
    </message>
    <message>
        <source>Insufficient Playing Time</source>
        <translation>Zu wenig Eiszeit</translation>
    </message>
    <message>
        <source>Team Performance</source>
        <translation>Leistung des Teams</translation>
    </message>
    <message>
        <source>Bad Team Performance</source>
        <translation>Schwache Leistung des Teams</translation>
    </message>
    <message>
        <source>Injured</source>
        <translation>Verletzt</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>No Info</source>
        <translation>Keine Angaben</translation>
    </message>
    <message>
        <source>DtD, %1</source>
        <translation>Angeschlagen, %1</translation>
    </message>
    <message>
        <source>Out, 1 day</source>
        <translation>Fällt 1 Tag aus</translation>
    </message>
    <message>
        <source>Out, %1 days</source>
        <translation>Fällt %1 Tage aus</translation>
    </message>
    <message>
        <source>; IRL 1 day left</source>
        <translation>; noch 1 Tag auf der Verletztenliste</translation>
    </message>
    <message>
        <source>; IRL %1 days left</source>
        <translation>; noch %1 Tage auf der Verletztenliste</translation>
    </message>
    <message>
        <source>Goalie</source>
        <translation>Torhüter</translation>
    </message>
    <message>
        <source>goalie</source>
        <translation>Torhüter</translation>
    </message>
    <message>
        <source>Defenceman</source>
        <translation>Verteidiger</translation>
    </message>
    <message>
        <source>defenceman</source>
        <translation>Verteidiger</translation>
    </message>
    <message>
        <source>Left Wing</source>
        <translation>Linker Flügel</translation>
    </message>
    <message>
        <source>left wing</source>
        <translation>Linksaußen</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Right Wing</source>
        <translation>Rechter Flügel</translation>
    </message>
    <message>
        <source>right wing</source>
        <translation>Rechtsaußen</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>Entlassen</translation>
    </message>
    <message>
        <source>Rights: %1 - Pos: %2 - Age: %3 - Contract: %4 - Length: %5</source>
        <translation>Rechte: %1 - Pos: %2 - Alter: %3 - Vertrag: %4 - Dauer: %5</translation>
    </message>
    <message>
        <source>%1 - Pos: %2 - Age: %3 - Contract: %4 - Length: %5</source>
        <translation>%1 – Pos.: %2 – Alter: %3 – Vertrag: %4 – Laufzeit: %5</translation>
    </message>
    <message>
        <source>College Leagues</source>
        <translation>College-Ligen</translation>
    </message>
    <message>
        <source>Junior Leagues</source>
        <translation>Juniorenligen</translation>
    </message>
    <message>
        <source>European Junior</source>
        <translation>Europäische Junioren</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Signing not Possible</source>
        <translation>Verpflichtung nicht möglich</translation>
    </message>
    <message>
        <source>GP %1, G %2, A %3, P %4</source>
        <translation>Sp %1, T %2, A %3, P %4</translation>
    </message>
    <message>
        <source>GP %1, W %2, L %3, SO %4</source>
        <translation>Sp %1, S %2, N %3, SO %4</translation>
    </message>
    <message>
        <source>Screening</source>
        <translation>Sicht nehmen</translation>
    </message>
    <message>
        <source>Getting Open</source>
        <translation>Freilaufen</translation>
    </message>
    <message>
        <source>Passing</source>
        <translation>Passspiel</translation>
    </message>
    <message>
        <source>Puckhandling</source>
        <translation>Scheibenführung</translation>
    </message>
    <message>
        <source>Shooting Accuracy</source>
        <translation>Schussgenauigkeit</translation>
    </message>
    <message>
        <source>Shooting Range</source>
        <translation>Schussreichweite</translation>
    </message>
    <message>
        <source>Offensive Read</source>
        <translation>Offensives Spielverständnis</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Checken</translation>
    </message>
    <message>
        <source>Faceoffs</source>
        <translation>Bullys</translation>
    </message>
    <message>
        <source>Hitting</source>
        <translation>Körperchecks</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Stellungsspiel</translation>
    </message>
    <message>
        <source>Shot Blocking</source>
        <translation>Schüsse blocken</translation>
    </message>
    <message>
        <source>Pokechecking</source>
        <translation>Stockcheck</translation>
    </message>
    <message>
        <source>Defensive Read</source>
        <translation>Defensives Spielverständnis</translation>
    </message>
    <message>
        <source>Pokecheck</source>
        <translation>Stockcheck</translation>
    </message>
    <message>
        <source>Blocker</source>
        <translation>Stockhand</translation>
    </message>
    <message>
        <source>Glove</source>
        <translation>Fanghand</translation>
    </message>
    <message>
        <source>Rebound</source>
        <translation>Abpraller</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Erholung</translation>
    </message>
    <message>
        <source>Low Shots</source>
        <translation>Flache Schüsse</translation>
    </message>
    <message>
        <source>Skating</source>
        <translation>Eislaufen</translation>
    </message>
    <message>
        <source>Reflexes</source>
        <translation>Reflexe</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Antritt</translation>
    </message>
    <message>
        <source>Agility</source>
        <translation>Beweglichkeit</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Schnelligkeit</translation>
    </message>
    <message>
        <source>Stamina</source>
        <translation>Ausdauer</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>Fighting</source>
        <translation>Faustkampf</translation>
    </message>
    <message>
        <source>Aggression</source>
        <translation>Aggressivität</translation>
    </message>
    <message>
        <source>Bravery</source>
        <translation>Mut</translation>
    </message>
    <message>
        <source>Determination</source>
        <translation>Entschlossenheit</translation>
    </message>
    <message>
        <source>Teamplayer</source>
        <translation>Teamgeist</translation>
    </message>
    <message>
        <source>Leadership</source>
        <translation>Führungsqualität</translation>
    </message>
    <message>
        <source>Temperament</source>
        <translation>Temperament</translation>
    </message>
    <message>
        <source>Mental Toughness</source>
        <translation>Mentale Stärke</translation>
    </message>
    <message>
        <source>Coachability</source>
        <translation>Lernbereitschaft</translation>
    </message>
    <message>
        <source>No compensation needed.</source>
        <translation>Keine Entschädigung nötig.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>DAY-TO-DAY</source>
        <translation>FRAGLICH</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>AUSFALL</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <source>%1 | %2 | Shoots: %3 | Age: %4 | %5 - %6 | Salary: %7</source>
        <translation>%1 | %2 | Schießt: %3 | Alter: %4 | %5 - %6 | Gehalt: %7</translation>
    </message>
    <message>
        <source> %1 and %2 year(s).</source>
        <translation> %1 für %2 Jahr(e).</translation>
    </message>
    <message>
        <source>I want %1 and %2 year(s).</source>
        <translation>Ich will %1 für %2 Jahr(e).</translation>
    </message>
    <message>
        <source>I need a higher minor league salary!</source>
        <translation>Ich brauche ein höheres Gehalt im Farmteam!</translation>
    </message>
    <message>
        <source>Additionally I want a %1 termination clause.</source>
        <translation>Außerdem will ich eine Ausstiegsklausel für die %1.</translation>
    </message>
    <message>
        <source>Additionally I need a higher minor league salary!</source>
        <translation>Außerdem brauche ich ein höheres Gehalt im Farmteam!</translation>
    </message>
    <message>
        <source>I want the following team role: %1.</source>
        <translation>Ich will folgende Rolle im Team: %1.</translation>
    </message>
    <message>
        <source>Additionally I want a No Trade Clause!</source>
        <translation>Außerdem will ich eine No-Trade-Klausel!</translation>
    </message>
    <message>
        <source>Additionally I want a No Movement Clause!</source>
        <translation>Außerdem will ich eine No-Movement-Klausel!</translation>
    </message>
    <message>
        <source>I&apos;m not interested to play for %1!</source>
        <translation>Ich habe kein Interesse, für %1 zu spielen!</translation>
    </message>
    <message>
        <source>I don&apos;t want to renew my contract. I will test the market.</source>
        <translation>Ich will meinen Vertrag nicht verlängern. Ich teste den Markt.</translation>
    </message>
    <message>
        <source>I&apos;m not interested in further negotiations!</source>
        <translation>Ich habe kein Interesse an weiteren Verhandlungen!</translation>
    </message>
    <message>
        <source>I will wait for offer sheets.</source>
        <translation>Ich warte auf Offer Sheets.</translation>
    </message>
    <message>
        <source>I prefer your offer so far!</source>
        <translation>Bisher gefällt mir dein Angebot am besten!</translation>
    </message>
    <message>
        <source>Offer: %1 and %2 year(s).</source>
        <translation>Angebot: %1 für %2 Jahr(e).</translation>
    </message>
    <message>
        <source>Thank you for your offer, it certainly fits my needs. I&apos;m ready to sign this contract and join the </source>
        <translation>Danke für dein Angebot, es passt genau zu meinen Vorstellungen. Ich bin bereit, den Vertrag zu unterschreiben, und freue mich auf die </translation>
    </message>
    <message>
        <source>I will become an unrestricted free agent and I&apos;m currently earning %1.</source>
        <translation>Ich werde uneingeschränkt vereinslos und verdiene derzeit %1.</translation>
    </message>
    <message>
        <source>I&apos;m a restricted free agent and I&apos;m currently earning %1.</source>
        <translation>Ich bin eingeschränkt vereinslos und verdiene derzeit %1.</translation>
    </message>
    <message>
        <source>I&apos;m a restricted free agent and I&apos;m currently earning %1. The minimum qualifying offer is %2.</source>
        <translation>Ich bin eingeschränkt vereinslos und verdiene derzeit %1. Das Mindestangebot (Qualifying Offer) liegt bei %2.</translation>
    </message>
    <message>
        <source>I&apos;m a restricted free agent and I&apos;m currently earning %1. The minimum qualifying offer is a one-way contract with an salary of %2.</source>
        <translation>Ich bin eingeschränkt vereinslos und verdiene derzeit %1. Das Mindestangebot (Qualifying Offer) ist ein One-Way-Vertrag über %2.</translation>
    </message>
    <message>
        <source>I like your offer but I want a No Trade Clause!</source>
        <translation>Dein Angebot gefällt mir, aber ich will eine No-Trade-Klausel!</translation>
    </message>
    <message>
        <source>I like your offer but I want a No Movement Clause!</source>
        <translation>Dein Angebot gefällt mir, aber ich will eine No-Movement-Klausel!</translation>
    </message>
    <message>
        <source>I want more money for the minors</source>
        <translation>Ich will mehr Geld für die Zeit im Farmteam</translation>
    </message>
</context>
<context>
    <name>CSavedGameList</name>
    <message>
        <source>The file &quot;%1&quot; is damaged.</source>
        <translation>Die Datei &quot;%1&quot; ist beschädigt.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is missing.</source>
        <translation>Die Datei &quot;%1&quot; fehlt.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not the size it was saved with.</source>
        <translation>Die Datei &quot;%1&quot; hat nicht mehr die Größe, mit der sie gespeichert wurde.</translation>
    </message>
</context>
<context>
    <name>CScoutReport</name>
    <message>
        <source>This report was last updated on %1 by %2</source>
        <translation>Dieser Bericht wurde zuletzt am %1 von %2 aktualisiert</translation>
    </message>
    <message>
        <source>This report was last updated on %1</source>
        <translation>Dieser Bericht wurde zuletzt am %1 aktualisiert</translation>
    </message>
    <message>
        <source>playmaking ability.</source>
        <translation>Spielaufbau.</translation>
    </message>
    <message>
        <source>defensive play.</source>
        <translation>Defensivspiel.</translation>
    </message>
    <message>
        <source>intangibles.</source>
        <translation>Charakter.</translation>
    </message>
    <message>
        <source>goalscoring ability.</source>
        <translation>Torgefährlichkeit.</translation>
    </message>
    <message>
        <source>physical play.</source>
        <translation>Körperspiel.</translation>
    </message>
    <message>
        <source>skating.</source>
        <translation>Eislaufen.</translation>
    </message>
    <message>
        <source>The strongest part of his game is his </source>
        <translation>Seine größte Stärke: </translation>
    </message>
    <message>
        <source>The weakest part of his game is his </source>
        <translation>Seine größte Schwäche: </translation>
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
        <translation>Das Spiel konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>It looks like %1 got injured.</source>
        <translation>Wie es aussieht, hat sich %1 verletzt.</translation>
    </message>
    <message>
        <source>But he can stay in the game.</source>
        <translation>Aber er kann weiterspielen.</translation>
    </message>
    <message>
        <source>And he needs to leave the game.</source>
        <translation>Und er muss das Spiel verlassen.</translation>
    </message>
    <message>
        <source>The game will continue with a faceoff.</source>
        <translation>Das Spiel wird mit einem Bully fortgesetzt.</translation>
    </message>
    <message>
        <source>And we&apos;ll have a faceoff.</source>
        <translation>Und es gibt ein Bully.</translation>
    </message>
    <message>
        <source>It is the first start of the season for %1.</source>
        <translation>Für %1 ist es der erste Einsatz von Beginn an in dieser Saison.</translation>
    </message>
    <message>
        <source>We are ready to drop the puck!</source>
        <translation>Wir sind bereit für das erste Bully!</translation>
    </message>
    <message>
        <source>second</source>
        <translation>zweite</translation>
    </message>
    <message>
        <source>third</source>
        <translation>dritte</translation>
    </message>
    <message>
        <source>**We are back for the %1 period. The game is tied at %2.</source>
        <translation>**Wir sind zurück zum %1 Drittel. Es steht %2 unentschieden.</translation>
    </message>
    <message>
        <source>**We are back for the %1 period. The home-team %2 %3 the %4 %5 - %6.</source>
        <translation>**Wir sind zurück zum %1 Drittel. Die Gastgeber, die %2, %3 gegen die %4 mit %5 - %6.</translation>
    </message>
    <message>
        <source>lead</source>
        <translation>führen</translation>
    </message>
    <message>
        <source>trail</source>
        <translation>liegen zurück</translation>
    </message>
    <message>
        <source>**We are back for Overtime. The game is tied at %1.</source>
        <translation>**Wir sind zurück zur Verlängerung. Es steht %1 unentschieden.</translation>
    </message>
    <message>
        <source>**That&apos;s the end of the </source>
        <translation>**Das war das Ende des </translation>
    </message>
    <message>
        <source>first period</source>
        <translation>ersten Drittels</translation>
    </message>
    <message>
        <source>second period</source>
        <translation>zweiten Drittels</translation>
    </message>
    <message>
        <source>**The game is tied and we go to overtime.</source>
        <translation>**Es steht unentschieden, es geht in die Verlängerung.</translation>
    </message>
    <message>
        <source>**The overtime is over!</source>
        <translation>**Die Verlängerung ist vorbei!</translation>
    </message>
    <message>
        <source>**The final score in regulation time is %1 - %2.</source>
        <translation>**Nach regulärer Spielzeit steht es %1 - %2.</translation>
    </message>
    <message>
        <source>**We go to the shootout.</source>
        <translation>**Es geht ins Penaltyschießen.</translation>
    </message>
    <message>
        <source>**The game is still tied and we continue overtime.</source>
        <translation>**Es steht noch immer unentschieden, die Verlängerung geht weiter.</translation>
    </message>
    <message>
        <source>**Overtime is over, we go into the Shootout!</source>
        <translation>**Die Verlängerung ist vorbei, jetzt entscheidet das Penaltyschießen!</translation>
    </message>
    <message>
        <source>**The game will be decided in a shootout.</source>
        <translation>**Das Spiel wird im Penaltyschießen entschieden.</translation>
    </message>
    <message>
        <source>**The game is over.</source>
        <translation>**Das Spiel ist aus.</translation>
    </message>
    <message>
        <source>**The final score is %1 - %2.</source>
        <translation>**Endstand %1 - %2.</translation>
    </message>
    <message>
        <source>**The final score is %1 - %2 for %3.</source>
        <translation>**Endstand %1 - %2 für %3.</translation>
    </message>
    <message>
        <source>OT</source>
        <translation>n.V.</translation>
    </message>
    <message>
        <source>#It&apos;s goal number %1 this season.</source>
        <translation>#Es ist sein %1. Tor in dieser Saison.</translation>
    </message>
    <message>
        <source>#It&apos;s his first goal this season...</source>
        <translation>#Es ist sein erstes Saisontor...</translation>
    </message>
    <message>
        <source>#It&apos;s goal number %1 in the playoffs.</source>
        <translation>#Es ist sein %1. Tor in den Playoffs.</translation>
    </message>
    <message>
        <source>#It&apos;s his first goal in this playoffs...</source>
        <translation>#Es ist sein erstes Tor in diesen Playoffs...</translation>
    </message>
    <message>
        <source>#It&apos;s goal number %1 in relegation.</source>
        <translation>#Es ist sein %1. Tor in der Relegation.</translation>
    </message>
    <message>
        <source>#It&apos;s his first goal in the relegation...</source>
        <translation>#Es ist sein erstes Tor in der Relegation...</translation>
    </message>
    <message>
        <source>#It&apos;s goal number %1 in the pre-season.</source>
        <translation>#Es ist sein %1. Tor in der Vorbereitung.</translation>
    </message>
    <message>
        <source>#It&apos;s his first goal in pre-season...</source>
        <translation>#Es ist sein erstes Tor in der Vorbereitung...</translation>
    </message>
    <message>
        <source>#He was assisted by %1 and %2.</source>
        <translation>#Die Vorlagen kamen von %1 und %2.</translation>
    </message>
    <message>
        <source>#He was assisted by %1.</source>
        <translation>#Die Vorlage kam von %1.</translation>
    </message>
    <message>
        <source>#The goal was unassisted.</source>
        <translation>#Das Tor fiel ohne Vorlage.</translation>
    </message>
    <message>
        <source>#The game is now tied at %1</source>
        <translation>#Jetzt steht es %1 unentschieden</translation>
    </message>
    <message>
        <source>#%1 pulls within just one goal. The new score is %2 - %3.</source>
        <translation>#%1 verkürzt auf ein Tor Rückstand. Neuer Spielstand %2 - %3.</translation>
    </message>
    <message>
        <source>#%1 still trails by two goals. The new score is %2 - %3.</source>
        <translation>#%1 liegt weiter mit zwei Toren zurück. Neuer Spielstand %2 - %3.</translation>
    </message>
    <message>
        <source>#%1 still with a comfortable lead. The new score is %2 - %3.</source>
        <translation>#%1 führt weiter komfortabel. Neuer Spielstand %2 - %3.</translation>
    </message>
    <message>
        <source>#%1 takes the one goal lead. The new score is %2 - %3.</source>
        <translation>#%1 geht mit einem Tor in Führung. Neuer Spielstand %2 - %3.</translation>
    </message>
    <message>
        <source>#%1 with a two goal lead now. The new score is %2 - %3.</source>
        <translation>#%1 führt jetzt mit zwei Toren. Neuer Spielstand %2 - %3.</translation>
    </message>
    <message>
        <source>#%1 with a comfortable lead now. The new score is %2 - %3.</source>
        <translation>#%1 führt jetzt komfortabel. Neuer Spielstand %2 - %3.</translation>
    </message>
    <message>
        <source>Trading Deadline</source>
        <translation>Trade-Deadline</translation>
    </message>
    <message>
        <source>Submit Protection Lists</source>
        <translation>Schutzlisten abgeben</translation>
    </message>
    <message>
        <source>The player keeps the puck (HIT)!</source>
        <translation>Der Spieler behauptet die Scheibe (Check)!</translation>
    </message>
    <message>
        <source>Process Draft...</source>
        <translation>Draft läuft …</translation>
    </message>
    <message>
        <source>The %1 pull their goalie for an extra attacker!</source>
        <translation>Die %1 nehmen den Torhüter für einen sechsten Feldspieler vom Eis!</translation>
    </message>
    <message>
        <source>The %1 goalie is back in the net.</source>
        <translation>Der Torhüter der %1 ist zurück im Tor.</translation>
    </message>
    <message>
        <source>two minute minor </source>
        <translation>kleine Strafe (2 Minuten) </translation>
    </message>
    <message>
        <source>four minute double minor </source>
        <translation>doppelte kleine Strafe (2+2 Minuten) </translation>
    </message>
    <message>
        <source>five minute major </source>
        <translation>große Strafe (5 Minuten) </translation>
    </message>
    <message>
        <source>We have a %1penalty to %2 for %3.</source>
        <translation>Es gibt eine %1gegen %2 wegen %3.</translation>
    </message>
    <message>
        <source>No Defender - no Penalty</source>
        <translation>Kein Verteidiger - keine Strafe</translation>
    </message>
    <message>
        <source>Looks like there is an additional Misconduct penalty.</source>
        <translation>Wie es aussieht, gibt es zusätzlich eine Disziplinarstrafe.</translation>
    </message>
    <message>
        <source>%1 is out of the game!</source>
        <translation>%1 ist für dieses Spiel raus!</translation>
    </message>
    <message>
        <source>The puck is still loose!</source>
        <translation>Die Scheibe ist immer noch frei!</translation>
    </message>
    <message>
        <source>Process Next Season</source>
        <translation>Nächste Saison wird vorbereitet</translation>
    </message>
    <message>
        <source>The offense player keeps the puck (GA)!</source>
        <translation>Der Angreifer behauptet die Scheibe (GA)!</translation>
    </message>
    <message>
        <source>The player keeps the puck (TA)!</source>
        <translation>Der Spieler behauptet die Scheibe (TA)!</translation>
    </message>
    <message>
        <source>Offside!</source>
        <translation>Abseits!</translation>
    </message>
    <message>
        <source>The player keeps the puck (FP)!</source>
        <translation>Der Spieler behauptet die Scheibe (FP)!</translation>
    </message>
    <message>
        <source>Puck goes over the glass!</source>
        <translation>Die Scheibe fliegt über die Plexiglasscheibe!</translation>
    </message>
</context>
<context>
    <name>CTeam</name>
    <message>
        <source>Championship</source>
        <translation>Meisterschaft</translation>
    </message>
    <message>
        <source>Playoffs</source>
        <translation>Playoffs</translation>
    </message>
    <message>
        <source>Upper Third</source>
        <translation>Oberes Drittel</translation>
    </message>
    <message>
        <source>Playoff Race</source>
        <translation>Kampf um die Playoffs</translation>
    </message>
    <message>
        <source>Upper Half</source>
        <translation>Obere Hälfte</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Neuaufbau</translation>
    </message>
    <message>
        <source>Avoid The Bottom Quarter</source>
        <translation>Nicht im unteren Viertel landen</translation>
    </message>
    <message>
        <source>Stay In The League</source>
        <translation>Klassenerhalt</translation>
    </message>
    <message>
        <source>Signed from %1</source>
        <translation>Verpflichtet von %1</translation>
    </message>
    <message>
        <source>Signing</source>
        <translation>Verpflichtung</translation>
    </message>
    <message>
        <source>%1  -  %2  -  %3  -  Round: %4</source>
        <translation>%1  -  %2  -  %3  -  Runde: %4</translation>
    </message>
    <message>
        <source>%1%2 Round Draft Pick (%3), %4 %5</source>
        <translation>%1%2 Runde Draft-Pick (%3), %4 %5</translation>
    </message>
    <message>
        <source>none.</source>
        <translation>keine.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>%1 Rimeholt Online League</source>
        <translation>%1 Rimeholt Online-Liga</translation>
    </message>
    <message>
        <source>%1 Roster</source>
        <translation>%1 Kader</translation>
    </message>
    <message>
        <source>%1 Standings</source>
        <translation>%1 Tabelle</translation>
    </message>
    <message>
        <source>%1 Schedule</source>
        <translation>%1 Spielplan</translation>
    </message>
    <message>
        <source>%1 Skater</source>
        <translation>%1 – Feldspieler</translation>
    </message>
    <message>
        <source>%1 Goalies</source>
        <translation>%1 – Torhüter</translation>
    </message>
    <message>
        <source>forward lines</source>
        <translation>Sturmreihen</translation>
    </message>
    <message>
        <source>defence pairs</source>
        <translation>Verteidigerpaare</translation>
    </message>
    <message>
        <source>5 on 4 power play</source>
        <translation>5-gegen-4-Überzahl</translation>
    </message>
    <message>
        <source>5 on 3 power play</source>
        <translation>5-gegen-3-Überzahl</translation>
    </message>
    <message>
        <source>4 on 5 penalty kill</source>
        <translation>4-gegen-5-Unterzahl</translation>
    </message>
    <message>
        <source>3 on 5 penalty kill</source>
        <translation>3-gegen-5-Unterzahl</translation>
    </message>
    <message>
        <source>four on four</source>
        <translation>Vier gegen vier</translation>
    </message>
    <message>
        <source>extra attackers</source>
        <translation>zusätzliche Angreifer</translation>
    </message>
    <message>
        <source>shootout order</source>
        <translation>Reihenfolge im Penaltyschießen</translation>
    </message>
    <message>
        <source>goalies</source>
        <translation>Torhüter</translation>
    </message>
    <message>
        <source>st</source>
        <comment>ordinal ending of 1</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>nd</source>
        <comment>ordinal ending of 2</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>rd</source>
        <comment>ordinal ending of 3</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>th</source>
        <comment>ordinal ending of 4 and on</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>%1, %2 Point, %3</source>
        <translation>%1, %2 Punkt, %3</translation>
    </message>
    <message>
        <source>%1, %2 Points, %3</source>
        <translation>%1, %2 Punkte, %3</translation>
    </message>
    <message>
        <source>%1, %2 Pt</source>
        <translation>%1, %2 Pkt.</translation>
    </message>
    <message>
        <source>%1, %2 Pts</source>
        <translation>%1, %2 Pkt.</translation>
    </message>
    <message>
        <source>%1 players dressed, %2 allowed</source>
        <translation>%1 Spieler im Aufgebot, %2 erlaubt</translation>
    </message>
    <message>
        <source>%1 of %2 fit goalies dressed</source>
        <translation>%1 von %2 fitten Torhütern im Aufgebot</translation>
    </message>
    <message>
        <source>no starting goalie</source>
        <translation>kein Stammtorhüter</translation>
    </message>
    <message>
        <source>no backup goalie</source>
        <translation>kein Ersatztorhüter</translation>
    </message>
    <message>
        <source>%1 in both goalie slots</source>
        <translation>%1 auf beiden Torhüterpositionen</translation>
    </message>
    <message>
        <source>%1 in goal is not dressed or cannot play</source>
        <translation>%1 im Tor ist nicht im Aufgebot oder nicht einsatzfähig</translation>
    </message>
    <message>
        <source>%1, a skater, in goal</source>
        <translation>%1, ein Feldspieler, im Tor</translation>
    </message>
    <message>
        <source>an open spot in the %1</source>
        <translation>eine freie Position in der %1</translation>
    </message>
    <message>
        <source>%1 in the %2 is not dressed or cannot play</source>
        <translation>%1 in der %2 ist nicht im Aufgebot oder nicht einsatzfähig</translation>
    </message>
    <message>
        <source>goalie %1 in the %2</source>
        <translation>Torhüter %1 in der %2</translation>
    </message>
    <message>
        <source>%1 on two lines</source>
        <translation>%1 in zwei Reihen</translation>
    </message>
    <message>
        <source>Signing not Possible</source>
        <translation>Verpflichtung nicht möglich</translation>
    </message>
    <message>
        <source>I don&apos;t want to move to a different continent</source>
        <translation>Ich will nicht auf einen anderen Kontinent ziehen</translation>
    </message>
    <message>
        <source>You don&apos;t own the league rights</source>
        <translation>Du besitzt die Ligarechte nicht</translation>
    </message>
    <message>
        <source>Scout appraisal: </source>
        <translation>Einschätzung des Scouts: </translation>
    </message>
    <message>
        <source>Your Scout %1 thinks that the %2 have a weakness at %3</source>
        <translation>Dein Scout %1 sieht bei den %2 eine Schwäche auf der Position %3</translation>
    </message>
    <message>
        <source>Your scout %1 thinks that the %2 have no real weakness</source>
        <translation>Dein Scout %1 sieht bei den %2 keine echte Schwäche</translation>
    </message>
    <message>
        <source>%1s current total payroll is %2 and as rumor has it a budget of %3.</source>
        <translation>Die Gehälter der %1 betragen derzeit %2, das Budget soll Gerüchten zufolge bei %3 liegen.</translation>
    </message>
    <message>
        <source>%1: We want %2 for %3.</source>
        <translation>%1: Wir wollen %2 für %3.</translation>
    </message>
    <message>
        <source>They will never accept this offer!</source>
        <translation>Dieses Angebot werden sie niemals annehmen!</translation>
    </message>
    <message>
        <source>It&apos;s hardly likely that they will accept this offer.</source>
        <translation>Es ist kaum zu erwarten, dass sie dieses Angebot annehmen.</translation>
    </message>
    <message>
        <source>Maybe I am wrong, but I don&apos;t think that they will accept this offer.</source>
        <translation>Vielleicht irre ich mich, aber ich glaube nicht, dass sie dieses Angebot annehmen.</translation>
    </message>
    <message>
        <source>I think this is a well balanced offer.</source>
        <translation>Ich halte das für ein ausgewogenes Angebot.</translation>
    </message>
    <message>
        <source>I think that they will probably accept this offer.</source>
        <translation>Ich denke, sie werden dieses Angebot wahrscheinlich annehmen.</translation>
    </message>
    <message>
        <source>It&apos;s very likely that they will accept this offer.</source>
        <translation>Sehr wahrscheinlich werden sie dieses Angebot annehmen.</translation>
    </message>
    <message>
        <source>I&apos;m sure that they will accept this offer.</source>
        <translation>Ich bin sicher, dass sie dieses Angebot annehmen.</translation>
    </message>
    <message>
        <source>I think we&apos;re offering way too much!</source>
        <translation>Ich finde, wir bieten viel zu viel!</translation>
    </message>
    <message>
        <source>%1: </source>
        <translation>%1: </translation>
    </message>
    <message>
        <source>%1 of %2 goalies dressed</source>
        <translation>%1 von %2 Torhütern im Aufgebot</translation>
    </message>
    <message>
        <source>%1 of %2 skaters dressed</source>
        <translation>%1 von %2 Feldspielern im Aufgebot</translation>
    </message>
    <message>
        <source>%1 is too young! He can be signed for the %2 season.</source>
        <translation>%1 ist zu jung! Er kann ab der Saison %2 verpflichtet werden.</translation>
    </message>
    <message>
        <source>%1 is too old!</source>
        <translation>%1 ist zu alt!</translation>
    </message>
    <message>
        <source>starting goalie</source>
        <translation>Stammtorhüter</translation>
    </message>
    <message>
        <source>backup goalie</source>
        <translation>Ersatztorhüter</translation>
    </message>
    <message>
        <source>%1, place %2</source>
        <translation>%1, Platz %2</translation>
    </message>
</context>
<context>
    <name>CTournament</name>
    <message>
        <source>First Round</source>
        <translation>Erste Runde</translation>
    </message>
    <message>
        <source>Second Round</source>
        <translation>Zweite Runde</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>Finale</translation>
    </message>
    <message>
        <source>Loss OT</source>
        <translation>Nied. n.V.</translation>
    </message>
    <message>
        <source>Loss PS</source>
        <translation>Nied. n.P.</translation>
    </message>
    <message>
        <source>BLANK</source>
        <translation>LEER</translation>
    </message>
    <message>
        <source>Round Of Sixteen</source>
        <translation>Achtelfinale</translation>
    </message>
    <message>
        <source>Quarterfinals</source>
        <translation>Viertelfinale</translation>
    </message>
    <message>
        <source>Semifinals</source>
        <translation>Halbfinale</translation>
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
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Niederlagen</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Goals F</source>
        <translation>Tore</translation>
    </message>
    <message>
        <source>Goals A</source>
        <translation>Gegentore</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Diff.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Heim</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Auswärts</translation>
    </message>
    <message>
        <source>S/O</source>
        <translation>Pen.</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Player Promoted Rel1.</source>
        <translation>Spieler zurückgeholt (Abstieg, Farmteam 1).</translation>
    </message>
    <message>
        <source>Player Promoted Rel2.</source>
        <translation>Spieler zurückgeholt (Abstieg, Farmteam 2).</translation>
    </message>
    <message>
        <source>Player Promoted Rel.</source>
        <translation>Spieler zurückgeholt (Abstieg).</translation>
    </message>
</context>
<context>
    <name>CTradeOffer</name>
    <message>
        <source>The offer is not interesting and it is no basis for negotiations!</source>
        <translation>Das Angebot ist uninteressant und keine Verhandlungsgrundlage!</translation>
    </message>
    <message>
        <source>We can&apos;t add so much money to our payroll.</source>
        <translation>So viel Gehalt können wir nicht zusätzlich übernehmen.</translation>
    </message>
    <message>
        <source>We are not interested in the offered players.</source>
        <translation>Wir haben kein Interesse an den angebotenen Spielern.</translation>
    </message>
    <message>
        <source>We are not interested in the offered player.</source>
        <translation>Wir haben kein Interesse an dem angebotenen Spieler.</translation>
    </message>
    <message>
        <source>We can&apos;t remove so much money from our payroll.</source>
        <translation>So viel Gehalt können wir nicht abgeben.</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Tausch</translation>
    </message>
    <message>
        <source>Transfer (%1)</source>
        <translation>Transfer (%1)</translation>
    </message>
</context>
<context>
    <name>CTrainingSchedule</name>
    <message>
        <source>Very Easy</source>
        <translation>Sehr leicht</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Above Average</source>
        <translation>Überdurchschnittlich</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Very Hard</source>
        <translation>Sehr schwer</translation>
    </message>
    <message>
        <source>Extreme Hard</source>
        <translation>Extrem schwer</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>CalendarDay</name>
    <message>
        <source>YESTERDAY</source>
        <translation>GESTERN</translation>
    </message>
    <message>
        <source>TODAY</source>
        <translation>HEUTE</translation>
    </message>
    <message>
        <source>NO GAME</source>
        <translation>KEIN SPIEL</translation>
    </message>
</context>
<context>
    <name>CloseGameDialog</name>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Press Yes again to quit without saving.</source>
        <translation>Drücke noch einmal auf Ja, um ohne Speichern zu beenden.</translation>
    </message>
    <message>
        <source>The game is saved before the program closes.</source>
        <translation>Das Spiel wird gespeichert, bevor das Programm schließt.</translation>
    </message>
</context>
<context>
    <name>ClubMoneyTipText</name>
    <message>
        <source>Player payroll %1: the season&apos;s salary bill of the organisation.
  %2 paid to its players so far this season
  %3 still to pay them by their contracts to the season&apos;s end
The roster&apos;s salary adds up the contracts&apos; cap hits as they stand today.</source>
        <translation>Spielergehälter %1: die Gehaltsrechnung der Organisation für die Saison.
  %2 bisher in dieser Saison an ihre Spieler gezahlt
  %3 laut Verträgen bis zum Saisonende noch zu zahlen
Das Gehalt im Kader zählt die Cap Hits der Verträge, wie sie heute stehen.</translation>
    </message>
    <message>
        <source>Salary cap today: %1.
The league&apos;s cap is %2; the cap room the club left unused on the days played so far adds %3.</source>
        <translation>Gehaltsobergrenze heute: %1.
Die Obergrenze der Liga liegt bei %2; der Spielraum, den der Klub an den bisherigen Spieltagen nicht genutzt hat, kommt mit %3 hinzu.</translation>
    </message>
    <message>
        <source>Salary cap today: %1.
The league&apos;s cap is %2; what the club spent above it on the days played so far takes away %3.</source>
        <translation>Gehaltsobergrenze heute: %1.
Die Obergrenze der Liga liegt bei %2; was der Klub an den bisherigen Spieltagen darüber ausgegeben hat, zieht %3 ab.</translation>
    </message>
    <message>
        <source>Salary cap today: %1.
The league&apos;s cap is %2; outside the regular season the rules allow %3 above it.</source>
        <translation>Gehaltsobergrenze heute: %1.
Die Obergrenze der Liga liegt bei %2; außerhalb der Hauptrunde erlauben die Regeln %3 darüber.</translation>
    </message>
    <message>
        <source>Salary cap today: %1, the league&apos;s cap.</source>
        <translation>Gehaltsobergrenze heute: %1, die Obergrenze der Liga.</translation>
    </message>
    <message>
        <source>Salary %1:</source>
        <translation>Gehalt %1:</translation>
    </message>
    <message>
        <source>  %1 for the players on this list</source>
        <translation>  %1 für die Spieler dieser Liste</translation>
    </message>
    <message>
        <source>  %1 for players on waivers</source>
        <translation>  %1 für Spieler auf dem Waiver</translation>
    </message>
    <message>
        <source>  %1 for the organisation&apos;s players at other clubs (buried in the minors or on loan)</source>
        <translation>  %1 für Spieler der Organisation bei anderen Klubs (im Farmteam oder ausgeliehen)</translation>
    </message>
    <message>
        <source>  %1 for injured players, counted while the club is below the floor</source>
        <translation>  %1 für verletzte Spieler, gezählt, solange der Klub unter der Untergrenze liegt</translation>
    </message>
    <message>
        <source>  %1 in cap penalties and compensation owed</source>
        <translation>  %1 an Cap-Strafen und geschuldeten Abfindungen</translation>
    </message>
    <message numerus="yes">
        <source>  %1 for %n player(s) of the roster that the filter hides from this list</source>
        <translation>
            <numerusform>  %1 für %n Spieler des Kaders, den der Filter in dieser Liste ausblendet</numerusform>
            <numerusform>  %1 für %n Spieler des Kaders, die der Filter in dieser Liste ausblendet</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ContractOfferScreen</name>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>City of Birth</source>
        <translation>Geburtsort</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationalität</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Shoots / Glove</source>
        <translation>Schusshand / Fanghand</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Happiness</source>
        <translation>Zufriedenheit</translation>
    </message>
    <message>
        <source>Team Role</source>
        <translation>Rolle im Team</translation>
    </message>
    <message>
        <source>Reputation</source>
        <translation>Ruf</translation>
    </message>
    <message>
        <source>Health Status</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Fitness</translation>
    </message>
    <message>
        <source>Payroll Budget</source>
        <translation>Gehaltsbudget</translation>
    </message>
    <message>
        <source>Current Payroll</source>
        <translation>Aktuelle Gehälter</translation>
    </message>
    <message>
        <source>Compensation</source>
        <translation>Abfindungen</translation>
    </message>
    <message>
        <source>Transfer Fees In</source>
        <translation>Ablöse-Einnahmen</translation>
    </message>
    <message>
        <source>Transfer Fees Out</source>
        <translation>Ablöse-Ausgaben</translation>
    </message>
    <message>
        <source>Money Spare</source>
        <translation>Verfügbares Geld</translation>
    </message>
    <message>
        <source>Cap Hit</source>
        <translation>Cap Hit</translation>
    </message>
    <message>
        <source>Cap Hit Penalties</source>
        <translation>Cap-Strafen</translation>
    </message>
    <message>
        <source>Salary Cap</source>
        <translation>Gehaltsobergrenze</translation>
    </message>
    <message>
        <source>OFFER CONTRACT</source>
        <translation>ANGEBOT</translation>
    </message>
    <message>
        <source>PERSONAL DETAILS</source>
        <translation>PERSÖNLICHE DATEN</translation>
    </message>
    <message>
        <source>TEAM FINANCIAL INFO</source>
        <translation>FINANZEN DES TEAMS</translation>
    </message>
    <message>
        <source>NEGOTIATION MOOD: </source>
        <translation>STIMMUNG: </translation>
    </message>
    <message>
        <source>CONTRACT OFFER</source>
        <translation>VERTRAGSANGEBOT</translation>
    </message>
    <message>
        <source>Contract Type</source>
        <translation>Vertragsart</translation>
    </message>
    <message>
        <source>Number of Years</source>
        <translation>Laufzeit in Jahren</translation>
    </message>
    <message>
        <source>Two Way</source>
        <translation>Zweiwege</translation>
    </message>
    <message>
        <source>Year-by-Year Salary:</source>
        <translation>Gehalt pro Jahr:</translation>
    </message>
    <message>
        <source>Minors %1/%2</source>
        <translation>Farmteam %1/%2</translation>
    </message>
    <message>
        <source>ADDITIONAL CLAUSES</source>
        <translation>ZUSATZKLAUSELN</translation>
    </message>
    <message>
        <source>Minor Option</source>
        <translation>Farmteam-Option</translation>
    </message>
    <message>
        <source>Termination Clause</source>
        <translation>Ausstiegsklausel</translation>
    </message>
    <message>
        <source>No Trade Clause</source>
        <translation>No-Trade-Klausel</translation>
    </message>
    <message>
        <source>No Movement Clause</source>
        <translation>No-Movement-Klausel</translation>
    </message>
    <message>
        <source>Promised Role</source>
        <translation>Zugesagte Rolle</translation>
    </message>
    <message>
        <source>No Salary Cap</source>
        <translation>Keine Gehaltsobergrenze</translation>
    </message>
    <message>
        <source>Do you want to match this offer?</source>
        <translation>Willst du bei diesem Angebot gleichziehen?</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Not enough free space on the Protected List.</source>
        <translation>Nicht genug Platz auf der Schutzliste.</translation>
    </message>
    <message>
        <source>Contract Maximum Limit reached.</source>
        <translation>Höchstzahl an Verträgen erreicht.</translation>
    </message>
    <message>
        <source>%1 is not willing to consider overseas offers right now.</source>
        <translation>%1 will im Moment keine Angebote aus Übersee prüfen.</translation>
    </message>
    <message>
        <source>%1 is too young!</source>
        <translation>%1 ist zu jung!</translation>
    </message>
    <message>
        <source>%1 is too old!</source>
        <translation>%1 ist zu alt!</translation>
    </message>
    <message>
        <source>No contract possible: %1 must sign for at least %2 years.</source>
        <translation>Kein Vertrag möglich: %1 muss für mindestens %2 Jahre unterschreiben.</translation>
    </message>
    <message>
        <source>%1 has not yet been drafted!</source>
        <translation>%1 wurde noch nicht gedraftet!</translation>
    </message>
    <message>
        <source>The %1 own the league rights of %2!</source>
        <translation>Die %1 besitzen die Ligarechte an %2!</translation>
    </message>
    <message>
        <source>%1 is eligible for a junior contract. To sign him use Submit Offer.</source>
        <translation>%1 kann einen Juniorenvertrag bekommen. Nimm dafür „Angebot abgeben“.</translation>
    </message>
    <message>
        <source>Sorry, I prefer to go to college.</source>
        <translation>Tut mir leid, ich gehe lieber aufs College.</translation>
    </message>
    <message>
        <source>Sorry, I prefer to play in europe.</source>
        <translation>Tut mir leid, ich spiele lieber in Europa.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>This contract demand exceeds your budget!</source>
        <translation>Diese Forderung sprengt dein Budget!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 agrees to a new contract from next season.</source>
        <translation>%1 stimmt einem neuen Vertrag ab der nächsten Saison zu.</translation>
    </message>
    <message>
        <source>%1 will answer your offer within 1 day.</source>
        <translation>%1 wird dein Angebot innerhalb eines Tages beantworten.</translation>
    </message>
    <message>
        <source>%1 will answer your offer within %2 days.</source>
        <translation>%1 wird dein Angebot innerhalb von %2 Tagen beantworten.</translation>
    </message>
    <message>
        <source>%1 has signed with %2.</source>
        <translation>%1 hat bei den %2 unterschrieben.</translation>
    </message>
    <message>
        <source>%1 will answer your offer soon.</source>
        <translation>%1 wird dein Angebot bald beantworten.</translation>
    </message>
    <message>
        <source>%1 has turned down your offer.</source>
        <translation>%1 hat dein Angebot abgelehnt.</translation>
    </message>
    <message>
        <source>Contract Offer</source>
        <translation>Vertragsangebot</translation>
    </message>
    <message>
        <source>SUBMIT OFFER</source>
        <translation>ANBIETEN</translation>
    </message>
    <message>
        <source>MATCH OFFER</source>
        <translation>MITGEHEN</translation>
    </message>
    <message>
        <source>ASK FOR RESPONSE</source>
        <translation>ANTWORT ERBITTEN</translation>
    </message>
    <message>
        <source>MEET DEMAND</source>
        <translation>AKZEPTIEREN</translation>
    </message>
    <message>
        <source>RESET CHANGES</source>
        <translation>ZURÜCKSETZEN</translation>
    </message>
    <message>
        <source>GO TO PLAYER PROFILE</source>
        <translation>ZUM SPIELERPROFIL</translation>
    </message>
    <message>
        <source> None</source>
        <translation> Keine</translation>
    </message>
</context>
<context>
    <name>CreateTeamFile</name>
    <message>
        <source>MANAGE TEAMFILES</source>
        <translation>TEAMDATEIEN VERWALTEN</translation>
    </message>
    <message>
        <source>Create %1 Teamfile</source>
        <translation>Teamdatei %1 erstellen</translation>
    </message>
    <message>
        <source>Create Teamfile</source>
        <translation>Teamdatei erstellen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Import Teamfiles</source>
        <translation>Teamdateien importieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>UPLOAD / DOWNLOAD TEAMFILES</source>
        <translation>TEAMDATEIEN HOCH- / HERUNTERLADEN</translation>
    </message>
    <message>
        <source>Enter Address</source>
        <translation>Adresse eingeben</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Abrufen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>GENERATE OUTPUT</source>
        <translation>AUSGABE ERZEUGEN</translation>
    </message>
    <message>
        <source>Create CSV Output</source>
        <translation>CSV-Dateien erstellen</translation>
    </message>
    <message>
        <source>Create HTML Output</source>
        <translation>HTML-Seiten erstellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Teamfile successfully created</source>
        <translation>Teamdatei erfolgreich erstellt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The teamfile could not be written.</source>
        <translation>Die Teamdatei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Download finished.</source>
        <translation>Download abgeschlossen.</translation>
    </message>
    <message>
        <source>Upload Not Possible</source>
        <translation>Upload nicht möglich</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Upload Finished.</source>
        <translation>Upload abgeschlossen.</translation>
    </message>
    <message>
        <source>Export Done</source>
        <translation>Export abgeschlossen</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Nothing could be written to
%1</source>
        <translation>Nichts konnte geschrieben werden nach
%1</translation>
    </message>
    <message>
        <source>The CSV files were written to
%1</source>
        <translation>Die CSV-Dateien wurden geschrieben nach
%1</translation>
    </message>
    <message>
        <source>The league pages were written to
%1</source>
        <translation>Die Liga-Seiten wurden geschrieben nach
%1</translation>
    </message>
    <message>
        <source>Create Player Bios</source>
        <translation>Spielerprofile werden erstellt</translation>
    </message>
    <message>
        <source>Create Player Ratings</source>
        <translation>Spielerbewertungen werden erstellt</translation>
    </message>
    <message>
        <source>Create Skater Stats</source>
        <translation>Feldspielerstatistik wird erstellt</translation>
    </message>
    <message>
        <source>Create Goalie Stats</source>
        <translation>Torhüterstatistik wird erstellt</translation>
    </message>
    <message>
        <source>Create Injured Player</source>
        <translation>Verletztenliste wird erstellt</translation>
    </message>
    <message>
        <source>Create Personnel Bios</source>
        <translation>Profile der Betreuer werden erstellt</translation>
    </message>
    <message>
        <source>Create Teams</source>
        <translation>Teams werden erstellt</translation>
    </message>
    <message>
        <source>Create Leagues</source>
        <translation>Ligen werden erstellt</translation>
    </message>
    <message>
        <source>Create Schedules</source>
        <translation>Spielpläne werden erstellt</translation>
    </message>
    <message>
        <source>Create Injuries</source>
        <translation>Verletzungen werden erstellt</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>%1 file successfully imported.</source>
        <translation>%1 Datei erfolgreich importiert.</translation>
    </message>
    <message>
        <source>%1 files successfully imported.</source>
        <translation>%1 Dateien erfolgreich importiert.</translation>
    </message>
    <message>
        <source>%1 file successfully imported. The following teamfiles are invalid:</source>
        <translation>%1 Datei erfolgreich importiert. Diese Teamdateien sind ungültig:</translation>
    </message>
    <message>
        <source>%1 files successfully imported. The following teamfiles are invalid:</source>
        <translation>%1 Dateien erfolgreich importiert. Diese Teamdateien sind ungültig:</translation>
    </message>
    <message>
        <source>File %1 of %2: %3 / %4</source>
        <translation>Datei %1 von %2: %3 / %4</translation>
    </message>
    <message>
        <source>Nothing to Import</source>
        <translation>Nichts zu importieren</translation>
    </message>
    <message>
        <source>No team file was waiting to be imported: the clubs&apos; files go into the import folder first.</source>
        <translation>Keine Teamdatei wartete auf den Import: Die Dateien der Vereine kommen zuerst in den Import-Ordner.</translation>
    </message>
</context>
<context>
    <name>CreditsScreen</name>
    <message>
        <source>Rimeholt Credits</source>
        <translation>Rimeholt – Mitwirkende</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>RESEARCH / TESTING</source>
        <translation>RECHERCHE / TESTS</translation>
    </message>
    <message>
        <source>Lead Developers</source>
        <translation>Leitende Entwickler</translation>
    </message>
    <message>
        <source>The Rimeholt 2014 development team</source>
        <translation>Das Entwicklerteam von Rimeholt 2014</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Produzent</translation>
    </message>
    <message>
        <source>Marketing &amp; PR</source>
        <translation>Marketing &amp; PR</translation>
    </message>
    <message>
        <source>Artwork &amp; Design</source>
        <translation>Grafik &amp; Design</translation>
    </message>
    <message>
        <source>Skin, icons and rink drawn for this game</source>
        <translation>Oberfläche, Symbole und Eisfläche eigens für dieses Spiel gezeichnet</translation>
    </message>
    <message>
        <source>Additional Coding</source>
        <translation>Weitere Programmierung</translation>
    </message>
    <message>
        <source>Player and League Research:</source>
        <translation>Spieler- und Ligarecherche:</translation>
    </message>
    <message>
        <source>Name Database:</source>
        <translation>Namensdatenbank:</translation>
    </message>
    <message>
        <source>Name lists written for this game</source>
        <translation>Namenslisten eigens für dieses Spiel</translation>
    </message>
    <message>
        <source>Injuries Database:</source>
        <translation>Verletzungsdatenbank:</translation>
    </message>
    <message>
        <source>Injury list written for this game</source>
        <translation>Verletzungsliste eigens für dieses Spiel</translation>
    </message>
    <message>
        <source>Game Text:</source>
        <translation>Spieltexte:</translation>
    </message>
    <message>
        <source>Commentary, news and hints written for this game</source>
        <translation>Kommentare, Meldungen und Tipps eigens für dieses Spiel</translation>
    </message>
    <message>
        <source>Testing:</source>
        <translation>Tests:</translation>
    </message>
    <message>
        <source>Every player who reports a fault</source>
        <translation>Jeder Spieler, der einen Fehler meldet</translation>
    </message>
    <message>
        <source>Additional Research and Data work:</source>
        <translation>Weitere Recherche und Daten:</translation>
    </message>
    <message>
        <source>Rimeholt 2014 (c) Tallowmere. All rights reserved.</source>
        <translation>Rimeholt 2014 (c) Tallowmere. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>The players, clubs and leagues that come with the game are fictional.</source>
        <translation>Die mitgelieferten Spieler, Klubs und Ligen sind frei erfunden.</translation>
    </message>
    <message>
        <source>Historical databases you add are the work of their own makers,</source>
        <translation>Historische Datenbanken, die du hinzufügst, sind das Werk ihrer Urheber,</translation>
    </message>
    <message>
        <source>who keep every right to them; see the README that ships with the game.</source>
        <translation>die alle Rechte daran behalten; siehe die README des Spiels.</translation>
    </message>
    <message>
        <source>README.md in the game&apos;s folder</source>
        <translation>README.md im Ordner des Spiels</translation>
    </message>
    <message>
        <source>TALLOWMERE TEAM</source>
        <translation>TALLOWMERE-TEAM</translation>
    </message>
</context>
<context>
    <name>DATABASE</name>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>The game has no name yet.</source>
        <translation>Der Spielstand hat noch keinen Namen.</translation>
    </message>
    <message>
        <source>There is no folder for saved games.</source>
        <translation>Es gibt keinen Ordner für Spielstände.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written.</source>
        <translation>In den Ordner „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The game could not be saved: &quot;%1&quot; could not be written. The last save is unchanged.</source>
        <translation>Das Spiel konnte nicht gespeichert werden: „%1“ ließ sich nicht schreiben. Der letzte Spielstand ist unverändert.</translation>
    </message>
    <message>
        <source>Save Continents ...</source>
        <translation>Kontinente werden gespeichert …</translation>
    </message>
    <message>
        <source>Save Nations ...</source>
        <translation>Länder werden gespeichert …</translation>
    </message>
    <message>
        <source>Save States ...</source>
        <translation>Bundesstaaten werden gespeichert …</translation>
    </message>
    <message>
        <source>Save Cities ...</source>
        <translation>Städte werden gespeichert …</translation>
    </message>
    <message>
        <source>Save Regions ...</source>
        <translation>Regionen werden gespeichert …</translation>
    </message>
    <message>
        <source>Save Leagues ...</source>
        <translation>Ligen werden gespeichert …</translation>
    </message>
    <message>
        <source>Save Teams ...</source>
        <translation>Teams werden gespeichert …</translation>
    </message>
    <message>
        <source>Save Players ...</source>
        <translation>Spieler werden gespeichert …</translation>
    </message>
    <message>
        <source>Save Templates ...</source>
        <translation>Vorlagen werden gespeichert …</translation>
    </message>
    <message>
        <source>Save Personal ...</source>
        <translation>Betreuer werden gespeichert …</translation>
    </message>
    <message>
        <source>Save Retired Players ...</source>
        <translation>Ehemalige Spieler werden gespeichert …</translation>
    </message>
    <message>
        <source>Save Rules ...</source>
        <translation>Regeln werden gespeichert …</translation>
    </message>
    <message>
        <source>Save Tournaments ...</source>
        <translation>Turniere werden gespeichert …</translation>
    </message>
    <message>
        <source>Save Arenas ...</source>
        <translation>Hallen werden gespeichert …</translation>
    </message>
    <message>
        <source>Save Drafts ...</source>
        <translation>Drafts werden gespeichert …</translation>
    </message>
    <message>
        <source>Save Trades ...</source>
        <translation>Trades werden gespeichert …</translation>
    </message>
    <message>
        <source>Save World ...</source>
        <translation>Welt wird gespeichert …</translation>
    </message>
    <message>
        <source>Save Events ...</source>
        <translation>Ereignisse werden gespeichert …</translation>
    </message>
    <message>
        <source>Save News ...</source>
        <translation>Nachrichten werden gespeichert …</translation>
    </message>
    <message>
        <source>Old Database Version!</source>
        <translation>Alte Datenbankversion!</translation>
    </message>
    <message>
        <source>Damaged Save!</source>
        <translation>Beschädigter Spielstand!</translation>
    </message>
    <message>
        <source>This save is from an old version. Please start a new game.</source>
        <translation>Dieser Spielstand stammt aus einer alten Version. Bitte starte ein neues Spiel.</translation>
    </message>
    <message>
        <source>This save cannot be loaded: the file &quot;%1&quot; is missing or damaged. Nothing was changed.</source>
        <translation>Dieser Spielstand kann nicht geladen werden: die Datei „%1“ fehlt oder ist beschädigt. Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>Finished Loading ...</source>
        <translation>Laden abgeschlossen …</translation>
    </message>
    <message>
        <source>Load Continents ...</source>
        <translation>Kontinente werden geladen …</translation>
    </message>
    <message>
        <source>Load Cities ...</source>
        <translation>Städte werden geladen …</translation>
    </message>
    <message>
        <source>Load States ...</source>
        <translation>Bundesstaaten werden geladen …</translation>
    </message>
    <message>
        <source>Load Nations ...</source>
        <translation>Länder werden geladen …</translation>
    </message>
    <message>
        <source>Load Regions ...</source>
        <translation>Regionen werden geladen …</translation>
    </message>
    <message>
        <source>Load Players ...</source>
        <translation>Spieler werden geladen …</translation>
    </message>
    <message>
        <source>Load Templates ...</source>
        <translation>Vorlagen werden geladen …</translation>
    </message>
    <message>
        <source>Load Teams ...</source>
        <translation>Teams werden geladen …</translation>
    </message>
    <message>
        <source>Load Leagues ...</source>
        <translation>Ligen werden geladen …</translation>
    </message>
    <message>
        <source>Load Personal ...</source>
        <translation>Betreuer werden geladen …</translation>
    </message>
    <message>
        <source>Load Retired Players ...</source>
        <translation>Ehemalige Spieler werden geladen …</translation>
    </message>
    <message>
        <source>Load Rules ...</source>
        <translation>Regeln werden geladen …</translation>
    </message>
    <message>
        <source>Load Tournaments ...</source>
        <translation>Turniere werden geladen …</translation>
    </message>
    <message>
        <source>Load Arenas ...</source>
        <translation>Hallen werden geladen …</translation>
    </message>
    <message>
        <source>Load Drafts ...</source>
        <translation>Drafts werden geladen …</translation>
    </message>
    <message>
        <source>Load Trades ...</source>
        <translation>Trades werden geladen …</translation>
    </message>
    <message>
        <source>Load Events ...</source>
        <translation>Ereignisse werden geladen …</translation>
    </message>
    <message>
        <source>Load News ...</source>
        <translation>Nachrichten werden geladen …</translation>
    </message>
    <message>
        <source>Import Names ...</source>
        <translation>Namen werden importiert …</translation>
    </message>
    <message>
        <source>has started a career as a hockey manager!</source>
        <translation>hat eine Laufbahn als Eishockey-Manager begonnen!</translation>
    </message>
    <message>
        <source>has been appointed as manager of the %1!</source>
        <translation>wurde zum Manager der %1 ernannt!</translation>
    </message>
    <message>
        <source>The microblog account could not be linked.</source>
        <translation>Das Microblog-Konto konnte nicht verknüpft werden.</translation>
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
        <translation>Sende deinen Tweet</translation>
    </message>
    <message>
        <source>Your status could not be posted.</source>
        <translation>Deine Meldung konnte nicht veröffentlicht werden.</translation>
    </message>
    <message>
        <source>Your status was posted.</source>
        <translation>Dein Status wurde gepostet.</translation>
    </message>
    <message>
        <source>The microblog service at %1 cannot be reached (%2). Check the connection, and the Host in %3.</source>
        <translation>Der Microblog-Dienst unter %1 ist nicht erreichbar (%2). Prüfe die Verbindung und den Host in %3.</translation>
    </message>
    <message>
        <source>The microblog service refused the game&apos;s signature (%1): the ConsumerKey and ConsumerSecret in %2 are not the ones the service gave this game, or the account must be linked again.</source>
        <translation>Der Microblog-Dienst hat die Signatur des Spiels abgelehnt (%1): ConsumerKey und ConsumerSecret in %2 sind nicht die, die der Dienst diesem Spiel gegeben hat, oder das Konto muss neu verknüpft werden.</translation>
    </message>
    <message>
        <source>The microblog service answered %1.</source>
        <translation>Der Microblog-Dienst antwortete %1.</translation>
    </message>
    <message>
        <source>No microblog service is set up. The installation names it in %1: the service&apos;s Host, and the ConsumerKey and ConsumerSecret the service gave this game (the README says how).</source>
        <translation>Es ist kein Microblog-Dienst eingerichtet. Die Installation nennt ihn in %1: den Host des Dienstes sowie ConsumerKey und ConsumerSecret, die der Dienst diesem Spiel gegeben hat (das README erklärt es).</translation>
    </message>
    <message>
        <source>The microblog account could not be linked. %1</source>
        <translation>Das Microblog-Konto konnte nicht verknüpft werden. %1</translation>
    </message>
    <message>
        <source>Your status could not be posted. %1</source>
        <translation>Dein Status konnte nicht gesendet werden. %1</translation>
    </message>
</context>
<context>
    <name>DoneDialog</name>
    <message>
        <source>Confirmation!</source>
        <translation>Bestätigung!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Acquired players are on the designated for assignmet list (Roster Screen).</source>
        <translation>Die neuen Spieler stehen auf der Liste „zur Zuteilung“ (Kaderbildschirm).</translation>
    </message>
    <message>
        <source>Contract accepted!</source>
        <translation>Vertrag angenommen!</translation>
    </message>
    <message>
        <source>Contract renewed!</source>
        <translation>Vertrag verlängert!</translation>
    </message>
    <message>
        <source>Contract offer canceled!</source>
        <translation>Vertragsangebot zurückgezogen!</translation>
    </message>
    <message>
        <source>Offersheet matched!</source>
        <translation>Offerte gleichgezogen!</translation>
    </message>
    <message>
        <source>The player stays at your team.</source>
        <translation>Der Spieler bleibt in deinem Team.</translation>
    </message>
    <message>
        <source>Offersheet accepted!</source>
        <translation>Offerte angenommen!</translation>
    </message>
    <message>
        <source>The player will leave your team.</source>
        <translation>Der Spieler wird dein Team verlassen.</translation>
    </message>
    <message>
        <source>Trade accepted!</source>
        <translation>Trade angenommen!</translation>
    </message>
    <message>
        <source>Trade canceled!</source>
        <translation>Trade abgebrochen!</translation>
    </message>
    <message>
        <source>Report in process!</source>
        <translation>Bericht in Arbeit!</translation>
    </message>
    <message>
        <source>Not enough money!</source>
        <translation>Nicht genug Geld!</translation>
    </message>
    <message>
        <source>You have exceeded your scouting budget.</source>
        <translation>Du hast dein Scoutingbudget überschritten.</translation>
    </message>
    <message>
        <source>Player claimed!</source>
        <translation>Spieler angefordert!</translation>
    </message>
    <message>
        <source>You will receive a pm with the result.</source>
        <translation>Du erhältst das Ergebnis per Nachricht.</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Erledigt!</translation>
    </message>
</context>
<context>
    <name>DraftLogScreen</name>
    <message>
        <source>Draft Info</source>
        <translation>Draft-Infos</translation>
    </message>
    <message>
        <source>Skater Stats</source>
        <translation>Feldspieler-Statistik</translation>
    </message>
    <message>
        <source>Goalie Stats</source>
        <translation>Torhüterstatistik</translation>
    </message>
    <message>
        <source>Number of players: %1</source>
        <translation>Anzahl Spieler: %1</translation>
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
        <translation>Vertrag</translation>
    </message>
    <message>
        <source>Health Status</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>Skater Ratings</source>
        <translation>Feldspieler-Werte</translation>
    </message>
    <message>
        <source>Goalie Ratings</source>
        <translation>Torhüter-Werte</translation>
    </message>
    <message>
        <source>Mental Ratings</source>
        <translation>Mentale Werte</translation>
    </message>
    <message>
        <source>Physical Ratings</source>
        <translation>Physische Werte</translation>
    </message>
    <message>
        <source>Offensive Ratings</source>
        <translation>Offensive Werte</translation>
    </message>
    <message>
        <source>Defensive Ratings</source>
        <translation>Defensive Werte</translation>
    </message>
    <message>
        <source>Skater Stats 1</source>
        <translation>Feldspieler 1</translation>
    </message>
    <message>
        <source>Skater Stats 2</source>
        <translation>Feldspieler 2</translation>
    </message>
    <message>
        <source>Skater Stats 3</source>
        <translation>Feldspieler 3</translation>
    </message>
    <message>
        <source>Goalie Stats</source>
        <translation>Torhüterstatistik</translation>
    </message>
    <message>
        <source>Draft Info</source>
        <translation>Draft-Infos</translation>
    </message>
    <message>
        <source>STANDINGS</source>
        <translation>TABELLE</translation>
    </message>
    <message>
        <source>SCHEDULE</source>
        <translation>SPIELPLAN</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>DRAFT</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTER</translation>
    </message>
    <message>
        <source>Draft Class</source>
        <translation>Draft-Jahrgang</translation>
    </message>
    <message>
        <source>Draft List</source>
        <translation>Draft-Liste</translation>
    </message>
    <message>
        <source>PICK</source>
        <translation>PICK</translation>
    </message>
    <message>
        <source>RND</source>
        <translation>RD</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>SPIELER</translation>
    </message>
    <message>
        <source>AGE</source>
        <translation>ALT</translation>
    </message>
    <message>
        <source>OLD TEAM</source>
        <translation>ALTES TEAM</translation>
    </message>
    <message>
        <source>NEW TEAM</source>
        <translation>NEUES TEAM</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>TEAM</translation>
    </message>
    <message>
        <source>FINISH DRAFT</source>
        <translation>DRAFT BEENDEN</translation>
    </message>
    <message>
        <source>CPU FINISH DRAFT</source>
        <translation>CPU-ABSCHLUSS</translation>
    </message>
    <message>
        <source>PICK UNTIL HUMAN</source>
        <translation>BIS ZUM MENSCHEN</translation>
    </message>
    <message>
        <source>FORFEIT PICK</source>
        <translation>VERZICHTEN</translation>
    </message>
    <message>
        <source>NEXT PICK</source>
        <translation>WEITER</translation>
    </message>
    <message>
        <source>USE DRAFT LIST</source>
        <translation>LISTE NUTZEN</translation>
    </message>
    <message>
        <source>CLEAR DRAFT LIST</source>
        <translation>LISTE LEEREN</translation>
    </message>
    <message>
        <source>PROTECT PLAYER</source>
        <translation>SCHÜTZEN</translation>
    </message>
    <message>
        <source>The %1 starts on %2.</source>
        <translation>Der %1 beginnt am %2.</translation>
    </message>
    <message>
        <source>The %1 has no draft.</source>
        <translation>Die %1 hat keinen Draft.</translation>
    </message>
    <message>
        <source>Payroll Budget %1 / Spare: %2</source>
        <translation>Gehaltsbudget %1 / Frei: %2</translation>
    </message>
    <message>
        <source>Current Round: %1 (Goalie Draft)</source>
        <translation>Aktuelle Runde: %1 (Torhüter-Draft)</translation>
    </message>
    <message>
        <source>Current Round: %1 (Defender Draft)</source>
        <translation>Aktuelle Runde: %1 (Verteidiger-Draft)</translation>
    </message>
    <message>
        <source>Current Round: %1 (Forwards Draft)</source>
        <translation>Aktuelle Runde: %1 (Stürmer-Draft)</translation>
    </message>
    <message>
        <source>Current Round: %1 (Skater Draft)</source>
        <translation>Aktuelle Runde: %1 (Feldspieler-Draft)</translation>
    </message>
    <message>
        <source>Change Draft List Position</source>
        <translation>Position auf der Draft-Liste ändern</translation>
    </message>
    <message>
        <source>Pick %1</source>
        <translation>%1 draften</translation>
    </message>
    <message>
        <source>Remove %1 from Draft List</source>
        <translation>%1 von der Draft-Liste nehmen</translation>
    </message>
    <message>
        <source>Add %1 to Draft List</source>
        <translation>%1 auf die Draft-Liste setzen</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>Please protect one additional player!</source>
        <translation>Bitte schütze einen weiteren Spieler!</translation>
    </message>
    <message>
        <source>Please select a Goalie!</source>
        <translation>Bitte wähle einen Torhüter!</translation>
    </message>
    <message>
        <source>Please select a Defender!</source>
        <translation>Bitte wähle einen Verteidiger!</translation>
    </message>
    <message>
        <source>Please select a forward!</source>
        <translation>Bitte wähle einen Stürmer!</translation>
    </message>
    <message>
        <source>Please select a Skater!</source>
        <translation>Bitte wähle einen Feldspieler!</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>Drafting</source>
        <translation>Draft läuft</translation>
    </message>
</context>
<context>
    <name>EnterGameNameDialog</name>
    <message>
        <source>Database:</source>
        <translation>Datenbank:</translation>
    </message>
    <message>
        <source>Opening Day</source>
        <translation>Saisonauftakt</translation>
    </message>
    <message>
        <source>Current (Mar. 5th)</source>
        <translation>Aktuell (5. März)</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>ExpandLeagueDialog</name>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Spitzname</translation>
    </message>
    <message>
        <source>Abbr.</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>Fan Loyalty</source>
        <translation>Fantreue</translation>
    </message>
    <message>
        <source>Market Size</source>
        <translation>Marktgröße</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>Arena Name</source>
        <translation>Name der Halle</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Number of protected Players:</source>
        <translation>Anzahl geschützter Spieler:</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>Draft Rounds:</source>
        <translation>Draftrunden:</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>Draft Mode:</source>
        <translation>Draftmodus:</translation>
    </message>
    <message>
        <source>Straight Draft</source>
        <translation>Feste Reihenfolge</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>%1 Expansion Draft</source>
        <translation>%1 Expansion Draft</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>A game needs a name: its folder and its place in the list of saved games take it.</source>
        <translation>Ein Spiel braucht einen Namen: Sein Ordner und sein Eintrag in der Liste der gespeicherten Spiele tragen ihn.</translation>
    </message>
    <message>
        <source>Invalid Game Name!</source>
        <translation>Ungültiger Spielname!</translation>
    </message>
    <message>
        <source>A game name can have at most %1 characters; this one has %2.</source>
        <translation>Ein Spielname darf höchstens %1 Zeichen haben; dieser hat %2.</translation>
    </message>
    <message>
        <source>control characters</source>
        <translation>Steuerzeichen</translation>
    </message>
    <message>
        <source>A game name cannot contain %1.</source>
        <translation>Ein Spielname darf %1 nicht enthalten.</translation>
    </message>
    <message>
        <source>A game name cannot begin or end with a dot.</source>
        <translation>Ein Spielname darf nicht mit einem Punkt beginnen oder enden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a name the system keeps for a device.</source>
        <translation>„%1“ ist ein Name, den das System für ein Gerät reserviert.</translation>
    </message>
</context>
<context>
    <name>FilterDialog</name>
    <message>
        <source>Goalie</source>
        <translation>Torhüter</translation>
    </message>
    <message>
        <source>Left Defender</source>
        <translation>Linker Verteidiger</translation>
    </message>
    <message>
        <source>Right Defender</source>
        <translation>Rechter Verteidiger</translation>
    </message>
    <message>
        <source>Left Wing</source>
        <translation>Linker Flügel</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Right Wing</source>
        <translation>Rechter Flügel</translation>
    </message>
    <message>
        <source>AGE</source>
        <translation>ALTER</translation>
    </message>
    <message>
        <source>Minimum Age</source>
        <translation>Mindestalter</translation>
    </message>
    <message>
        <source>Maximum Age</source>
        <translation>Höchstalter</translation>
    </message>
    <message>
        <source>ABILITY / POTENTIAL</source>
        <translation>STÄRKE / POTENZIAL</translation>
    </message>
    <message>
        <source>Min Ability</source>
        <translation>Stärke min.</translation>
    </message>
    <message>
        <source>Max Ability</source>
        <translation>Stärke max.</translation>
    </message>
    <message>
        <source>Min Potential</source>
        <translation>Potenzial min.</translation>
    </message>
    <message>
        <source>Max Potential</source>
        <translation>Potenzial max.</translation>
    </message>
    <message>
        <source>POSITION</source>
        <translation>POSITION</translation>
    </message>
    <message>
        <source>MISC</source>
        <translation>SONSTIGES</translation>
    </message>
    <message>
        <source>Signable</source>
        <translation>Verpflichtbar</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationalität</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESET</translation>
    </message>
</context>
<context>
    <name>FinanceScreen</name>
    <message>
        <source>FINANCIAL SUMMARY</source>
        <translation>FINANZÜBERSICHT</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Player Payroll</source>
        <translation>Spielergehälter</translation>
    </message>
    <message>
        <source>Available money for Free Agents</source>
        <translation>Verfügbar für Free Agents</translation>
    </message>
    <message>
        <source>Available money for Extensions</source>
        <translation>Verfügbar für Verlängerungen</translation>
    </message>
    <message>
        <source>OWNER INFORMATION</source>
        <translation>BESITZER</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationalität</translation>
    </message>
    <message>
        <source>Patience</source>
        <translation>Geduld</translation>
    </message>
    <message>
        <source>Expectations</source>
        <translation>Erwartungen</translation>
    </message>
    <message>
        <source>Confidence</source>
        <translation>Vertrauen</translation>
    </message>
    <message>
        <source>GENERAL INFORMATION</source>
        <translation>ALLGEMEINES</translation>
    </message>
    <message>
        <source>Market Size</source>
        <translation>Marktgröße</translation>
    </message>
    <message>
        <source>Fans</source>
        <translation>Fans</translation>
    </message>
    <message>
        <source>Ticket Price</source>
        <translation>Ticketpreis</translation>
    </message>
    <message>
        <source>BUDGET INFORMATION</source>
        <translation>BUDGET</translation>
    </message>
    <message>
        <source>Total Expenses to Date</source>
        <translation>Ausgaben bisher</translation>
    </message>
    <message>
        <source>Remaining Expenses</source>
        <translation>Offene Ausgaben</translation>
    </message>
    <message>
        <source>Proj. Budget Room</source>
        <translation>Budgetspielraum</translation>
    </message>
    <message>
        <source>AVAILABLE FUNDS CALCULATION</source>
        <translation>BERECHNUNG DER VERFÜGBAREN MITTEL</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Kasse</translation>
    </message>
    <message>
        <source>Player Compensation</source>
        <translation>Abfindungen Spieler</translation>
    </message>
    <message>
        <source>Offered Contracts</source>
        <translation>Angebotene Verträge</translation>
    </message>
    <message>
        <source>Transfer Fees In</source>
        <translation>Ablöse-Einnahmen</translation>
    </message>
    <message>
        <source>Transfer Fees Out</source>
        <translation>Ablöse-Ausgaben</translation>
    </message>
    <message>
        <source>Money for Free Agents</source>
        <translation>Geld für Free Agents</translation>
    </message>
    <message>
        <source>EXPENSES LISTING</source>
        <translation>AUSGABEN</translation>
    </message>
    <message>
        <source>Current Player Payroll</source>
        <translation>Aktuelle Spielergehälter</translation>
    </message>
    <message>
        <source>Total Player Expenses</source>
        <translation>Spielerkosten gesamt</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Current Staff Payroll</source>
        <translation>Betreuergehälter</translation>
    </message>
    <message>
        <source>Staff Compensation</source>
        <translation>Abfindungen Betreuer</translation>
    </message>
    <message>
        <source>Total Staff Expenses</source>
        <translation>Betreuerkosten gesamt</translation>
    </message>
    <message>
        <source>SALARY CAP INFORMATION</source>
        <translation>GEHALTSOBERGRENZE</translation>
    </message>
    <message>
        <source>Salary Cap</source>
        <translation>Gehaltsobergrenze</translation>
    </message>
    <message>
        <source>Salary Cap Spare</source>
        <translation>Platz unter Cap</translation>
    </message>
    <message>
        <source>Salary Cap Spare Next</source>
        <translation>Cap-Platz (nächste)</translation>
    </message>
    <message>
        <source>ARENA INFORMATION</source>
        <translation>HALLE</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapazität</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Luxury Boxes</source>
        <translation>Logen</translation>
    </message>
    <message>
        <source>Av. Attend.</source>
        <translation>Zuschauerschnitt</translation>
    </message>
    <message>
        <source>Total Attend.</source>
        <translation>Zuschauer gesamt</translation>
    </message>
    <message>
        <source>Gate Revenue</source>
        <translation>Ticketeinnahmen</translation>
    </message>
    <message>
        <source>Concessions Revenue</source>
        <translation>Gastronomie-Einnahmen</translation>
    </message>
    <message>
        <source>Merchandising Revenue</source>
        <translation>Fanartikel</translation>
    </message>
    <message>
        <source>Luxury Boxes Revenue</source>
        <translation>Logen-Einnahmen</translation>
    </message>
    <message>
        <source>Total Revenue</source>
        <translation>Einnahmen gesamt</translation>
    </message>
    <message>
        <source>TV DEALS</source>
        <translation>TV-VERTRÄGE</translation>
    </message>
    <message>
        <source>National TV Revenue</source>
        <translation>TV-Einnahmen national</translation>
    </message>
    <message>
        <source>Local TV Revenue</source>
        <translation>TV-Einnahmen regional</translation>
    </message>
    <message>
        <source>No Info</source>
        <translation>Keine Angaben</translation>
    </message>
    <message>
        <source>Cap Hit</source>
        <translation>Cap Hit</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>Gehalt</translation>
    </message>
    <message>
        <source>Cap Hit Penalties</source>
        <translation>Cap-Strafen</translation>
    </message>
    <message>
        <source>Compensation</source>
        <translation>Abfindungen</translation>
    </message>
</context>
<context>
    <name>FinanceTabScreen</name>
    <message>
        <source>FINANCES</source>
        <translation>FINANZEN</translation>
    </message>
    <message>
        <source>SALARY OBLIGATIONS</source>
        <translation>GEHÄLTER</translation>
    </message>
    <message>
        <source>POSSIBLE FREE AGENTS</source>
        <translation>MÖGLICHE VEREINSLOSE</translation>
    </message>
    <message>
        <source>SCOUTING</source>
        <translation>SCOUTING</translation>
    </message>
    <message>
        <source>PERSONNEL</source>
        <translation>PERSONAL</translation>
    </message>
    <message>
        <source>TRANSACTION REPORT</source>
        <translation>TRANSAKTIONEN</translation>
    </message>
</context>
<context>
    <name>FolderSetup</name>
    <message>
        <source>Copy Data...</source>
        <translation>Daten werden kopiert …</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
</context>
<context>
    <name>GameFinalScreen</name>
    <message>
        <source>Stars</source>
        <translation>Sterne</translation>
    </message>
    <message>
        <source>%1 - Attendance: %2</source>
        <translation>%1 - Zuschauer: %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Tore</translation>
    </message>
    <message>
        <source>Assists</source>
        <translation>Vorl.</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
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
        <translation>Spielen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>OT</source>
        <translation>n.V.</translation>
    </message>
    <message>
        <source>SO</source>
        <translation>n.P.</translation>
    </message>
    <message>
        <source>T</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>Please check your lineup.</source>
        <translation>Bitte prüfe deine Aufstellung.</translation>
    </message>
    <message>
        <source>Too many Foreigner on Active Roster.</source>
        <translation>Zu viele Ausländer im aktiven Kader.</translation>
    </message>
</context>
<context>
    <name>GameLineupScreen</name>
    <message>
        <source>GAME</source>
        <translation>SPIEL</translation>
    </message>
    <message>
        <source>LINEUP</source>
        <translation>AUFSTELLUNG</translation>
    </message>
    <message>
        <source>TACTICS</source>
        <translation>TAKTIK</translation>
    </message>
    <message>
        <source>STATS</source>
        <translation>STATISTIK</translation>
    </message>
    <message>
        <source>BOX SCORE</source>
        <translation>SPIELBERICHT</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Offense Stats</source>
        <translation>Offensivstatistik</translation>
    </message>
    <message>
        <source>Defense Stats</source>
        <translation>Defensivstatistik</translation>
    </message>
    <message>
        <source>Goalie Stats</source>
        <translation>Torhüterstatistik</translation>
    </message>
    <message>
        <source>Invalid Lineup!</source>
        <translation>Ungültige Aufstellung!</translation>
    </message>
    <message>
        <source>Your lineup has open spots. Please review your lineup.</source>
        <translation>Deine Aufstellung hat Lücken. Bitte überprüfe sie.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>Not possible to assign a skater.</source>
        <translation>Kein Feldspieler einsetzbar.</translation>
    </message>
    <message>
        <source>DRESSED LIST</source>
        <translation>AUFGEBOT</translation>
    </message>
    <message>
        <source>EVEN STRENGTH</source>
        <translation>GLEICHZAHL</translation>
    </message>
    <message>
        <source>GOALIES</source>
        <translation>TORHÜTER</translation>
    </message>
    <message>
        <source>POWER PLAY 5 ON 4</source>
        <translation>ÜBERZAHL 5 GEGEN 4</translation>
    </message>
    <message>
        <source>EXTRA ATTACKERS</source>
        <translation>ZUS. ANGREIFER</translation>
    </message>
    <message>
        <source>POWER PLAY 5 ON 3</source>
        <translation>ÜBERZAHL 5 GEGEN 3</translation>
    </message>
    <message>
        <source>SHOOTOUT SPOTS</source>
        <translation>PENALTYSCHÜTZEN</translation>
    </message>
    <message>
        <source>4 ON 4</source>
        <translation>4 GEGEN 4</translation>
    </message>
    <message>
        <source>PENALTY KILL 4 ON 5</source>
        <translation>UNTERZAHL 4 GEGEN 5</translation>
    </message>
    <message>
        <source>PENALTY KILL 3 ON 5</source>
        <translation>UNTERZAHL 3 GEGEN 5</translation>
    </message>
</context>
<context>
    <name>GameMenuBox</name>
    <message>
        <source>FASTEST SPEED</source>
        <translation>SCHNELLSTES TEMPO</translation>
    </message>
    <message>
        <source>CONTROLS</source>
        <translation>STEUERUNG</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Sehr langsam</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Sehr schnell</translation>
    </message>
    <message>
        <source>Watch Mode</source>
        <translation>Anzeigemodus</translation>
    </message>
    <message>
        <source>Full Game</source>
        <translation>Ganzes Spiel</translation>
    </message>
    <message>
        <source>Offense Zone Entry</source>
        <translation>Angriffe ins Drittel</translation>
    </message>
    <message>
        <source>All Shots</source>
        <translation>Alle Schüsse</translation>
    </message>
    <message>
        <source>Action Expanded</source>
        <translation>Aktionen ausführlich</translation>
    </message>
    <message>
        <source>Action Condensed</source>
        <translation>Aktionen kompakt</translation>
    </message>
    <message>
        <source>Scoring Summary</source>
        <translation>Nur Tore</translation>
    </message>
    <message>
        <source>Pbp Speed</source>
        <translation>Tempo Ticker</translation>
    </message>
    <message>
        <source>Clock Speed</source>
        <translation>Tempo Uhr</translation>
    </message>
    <message>
        <source>User Advance</source>
        <translation>Manuell weiter</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>SPIELEN</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>USER ADVANCE</source>
        <translation>MANUELL WEITER</translation>
    </message>
    <message>
        <source>SIM END</source>
        <translation>BIS ZUM ENDE</translation>
    </message>
    <message>
        <source>SIM PERIOD END</source>
        <translation>BIS DRITTELENDE</translation>
    </message>
    <message>
        <source>END GAME</source>
        <translation>SPIEL BEENDEN</translation>
    </message>
</context>
<context>
    <name>GameMenuDialog</name>
    <message>
        <source>GAME MENU</source>
        <translation>SPIELMENÜ</translation>
    </message>
    <message>
        <source>BASICS</source>
        <translation>GRUNDLAGEN</translation>
    </message>
    <message>
        <source>Save Current Game</source>
        <translation>Aktuelles Spiel speichern</translation>
    </message>
    <message>
        <source>Save Game As...</source>
        <translation>Spiel speichern unter...</translation>
    </message>
    <message>
        <source>Select Human GM</source>
        <translation>Menschlichen GM wählen</translation>
    </message>
    <message>
        <source>Manage Human GMs</source>
        <translation>Menschliche GMs verwalten</translation>
    </message>
    <message>
        <source>Manage Online Leagues</source>
        <translation>Online-Ligen verwalten</translation>
    </message>
    <message>
        <source>Rimeholt</source>
        <translation>Rimeholt</translation>
    </message>
    <message>
        <source>Start Screen</source>
        <translation>Startbildschirm</translation>
    </message>
    <message>
        <source>Exit Rimeholt</source>
        <translation>Rimeholt beenden</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>ERWEITERT</translation>
    </message>
    <message>
        <source>Setup / Options</source>
        <translation>Einrichtung / Optionen</translation>
    </message>
    <message>
        <source>Save as Quickstart</source>
        <translation>Als Schnellstart speichern</translation>
    </message>
    <message>
        <source>REPORTS</source>
        <translation>BERICHTE</translation>
    </message>
    <message>
        <source>Hockey News Network</source>
        <translation>Hockey News Network</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Game Saved</source>
        <translation>Spiel gespeichert</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; is saved.</source>
        <translation>Das Spiel &quot;%1&quot; ist gespeichert.</translation>
    </message>
</context>
<context>
    <name>GameFacts</name>
    <message>
        <source>%1 makes his league debut today.</source>
        <translation>%1 bestreitet heute sein erstes Ligaspiel.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 are making their league debuts today.</source>
        <translation>%1 bestreiten heute ihr erstes Ligaspiel.</translation>
    </message>
    <message>
        <source>%1 (%2) could reach %3 goals (currently %4).</source>
        <translation>%1 (%2) könnte %3 Tore erreichen (bisher %4).</translation>
    </message>
    <message>
        <source>%1 (%2) could reach %3 assists (currently %4).</source>
        <translation>%1 (%2) könnte %3 Vorlagen erreichen (bisher %4).</translation>
    </message>
    <message>
        <source>%1 (%2) could reach %3 points (currently %4).</source>
        <translation>%1 (%2) könnte %3 Punkte erreichen (bisher %4).</translation>
    </message>
    <message>
        <source>%1 (%2) could reach %3 wins (currently %4).</source>
        <translation>%1 (%2) könnte %3 Siege erreichen (bisher %4).</translation>
    </message>
    <message>
        <source>%1 (%2) could reach %3 shutouts (currently %4).</source>
        <translation>%1 (%2) könnte %3 Shutouts erreichen (bisher %4).</translation>
    </message>
    <message>
        <source>%1 (%2) could reach %3 saves (currently %4).</source>
        <translation>%1 (%2) könnte %3 Paraden erreichen (bisher %4).</translation>
    </message>
</context>
<context>
    <name>GamePreviewScreen</name>
    <message>
        <source>Goals</source>
        <translation>Tore</translation>
    </message>
    <message>
        <source>Goals PP</source>
        <translation>Tore ÜZ</translation>
    </message>
    <message>
        <source>Goals SH</source>
        <translation>Tore UZ</translation>
    </message>
    <message>
        <source>Goals Against</source>
        <translation>Gegentore</translation>
    </message>
    <message>
        <source>Goals Against PP</source>
        <translation>Gegentore UZ</translation>
    </message>
    <message>
        <source>Goals Against SH</source>
        <translation>Gegentore ÜZ</translation>
    </message>
    <message>
        <source>PP%</source>
        <translation>ÜZ%</translation>
    </message>
    <message>
        <source>PK%</source>
        <translation>UZ%</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>WEITER</translation>
    </message>
    <message>
        <source>GAME PREVIEW</source>
        <translation>SPIELVORSCHAU</translation>
    </message>
    <message>
        <source>RANKINGS</source>
        <translation>RANGLISTE</translation>
    </message>
    <message>
        <source>STARTING GOALIES</source>
        <translation>STARTENDE TORHÜTER</translation>
    </message>
    <message>
        <source>STAR PLAYERS</source>
        <translation>TOPSPIELER</translation>
    </message>
    <message>
        <source>VS.</source>
        <translation>GEGEN</translation>
    </message>
    <message>
        <source>GS</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Niederlagen</translation>
    </message>
    <message>
        <source>SV%</source>
        <translation>SV%</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>Sp</translation>
    </message>
    <message>
        <source>Assists</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>LAST GAMES</source>
        <translation>LETZTE SPIELE</translation>
    </message>
    <message>
        <source>GAME FACTS</source>
        <translation>ZAHLEN ZUM SPIEL</translation>
    </message>
    <message>
        <source>%1 FORWARDS</source>
        <translation>%1 STÜRMER</translation>
    </message>
    <message>
        <source>%1 DEFENDER</source>
        <translation>%1 VERTEIDIGER</translation>
    </message>
    <message>
        <source>AT</source>
        <translation>BEI</translation>
    </message>
    <message>
        <source>Attendance: %1</source>
        <translation>Zuschauer: %1</translation>
    </message>
</context>
<context>
    <name>GameReportGamestatsScreen</name>
    <message>
        <source>Home 1st</source>
        <translation>Heim 1. Drittel</translation>
    </message>
    <message>
        <source>Home 2nd</source>
        <translation>Heim 2. Drittel</translation>
    </message>
    <message>
        <source>Home 3rd</source>
        <translation>Heim 3. Drittel</translation>
    </message>
    <message>
        <source>Away 1st</source>
        <translation>Gast 1. Drittel</translation>
    </message>
    <message>
        <source>Away 2nd</source>
        <translation>Gast 2. Drittel</translation>
    </message>
    <message>
        <source>Away 3rd</source>
        <translation>Gast 3. Drittel</translation>
    </message>
    <message>
        <source>Shots</source>
        <translation>Schüsse</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Tore</translation>
    </message>
    <message>
        <source>Power-Play Goals</source>
        <translation>Überzahltore</translation>
    </message>
    <message>
        <source>Power-Play Chances</source>
        <translation>Überzahlspiele</translation>
    </message>
    <message>
        <source>Penalty Minutes</source>
        <translation>Strafminuten</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>Faceoffs Won</source>
        <translation>Gewonnene Bullys</translation>
    </message>
    <message>
        <source>Giveaways</source>
        <translation>Scheibenverluste</translation>
    </message>
    <message>
        <source>Takeaways</source>
        <translation>Scheibengewinne</translation>
    </message>
</context>
<context>
    <name>GameReportPbPScreen</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>PbP Text</source>
        <translation>Spielverlauf</translation>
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
        <translation>NAME</translation>
    </message>
    <message>
        <source>G</source>
        <translation>T</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>P</source>
        <translation>Pkt</translation>
    </message>
    <message>
        <source>+/-</source>
        <translation>+/-</translation>
    </message>
    <message>
        <source>PIM</source>
        <translation>SM</translation>
    </message>
    <message>
        <source>SOG</source>
        <translation>PenT</translation>
    </message>
    <message>
        <source>HITS</source>
        <translation>CHECKS</translation>
    </message>
    <message>
        <source>TOI</source>
        <translation>EZ</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>SgG</translation>
    </message>
    <message>
        <source>GA</source>
        <translation>GT</translation>
    </message>
    <message>
        <source>SV%</source>
        <translation>SV%</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Heim</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Auswärts</translation>
    </message>
</context>
<context>
    <name>GameReportScreen</name>
    <message>
        <source>GAME</source>
        <translation>SPIEL</translation>
    </message>
    <message>
        <source>LINEUP</source>
        <translation>AUFSTELLUNG</translation>
    </message>
    <message>
        <source>TACTICS</source>
        <translation>TAKTIK</translation>
    </message>
    <message>
        <source>STATS</source>
        <translation>STATISTIK</translation>
    </message>
    <message>
        <source>BOX SCORE</source>
        <translation>SPIELBERICHT</translation>
    </message>
</context>
<context>
    <name>GameScreen</name>
    <message>
        <source>The rest of the game was simulated: the highlights and the rink markers end here.</source>
        <translation>Der Rest des Spiels wurde simuliert: Höhepunkte und Schussmarken enden hier.</translation>
    </message>
    <message>
        <source>GAME</source>
        <translation>SPIEL</translation>
    </message>
    <message>
        <source>LINEUP</source>
        <translation>AUFSTELLUNG</translation>
    </message>
    <message>
        <source>TACTICS</source>
        <translation>TAKTIK</translation>
    </message>
    <message>
        <source>STATS</source>
        <translation>STATISTIK</translation>
    </message>
    <message>
        <source>BOX SCORE</source>
        <translation>SPIELBERICHT</translation>
    </message>
    <message>
        <source>CHANGE VIEW</source>
        <translation>ANSICHT</translation>
    </message>
</context>
<context>
    <name>GameStatsScreen</name>
    <message>
        <source>GAME</source>
        <translation>SPIEL</translation>
    </message>
    <message>
        <source>LINEUP</source>
        <translation>AUFSTELLUNG</translation>
    </message>
    <message>
        <source>TACTICS</source>
        <translation>TAKTIK</translation>
    </message>
    <message>
        <source>STATS</source>
        <translation>STATISTIK</translation>
    </message>
    <message>
        <source>BOX SCORE</source>
        <translation>SPIELBERICHT</translation>
    </message>
    <message>
        <source>STAT</source>
        <translation>WERT</translation>
    </message>
    <message>
        <source>GOALS</source>
        <translation>TORE</translation>
    </message>
    <message>
        <source>POWERPLAY GOALS</source>
        <translation>ÜBERZAHLTORE</translation>
    </message>
    <message>
        <source>SHORTHANDED GOALS</source>
        <translation>UNTERZAHLTORE</translation>
    </message>
    <message>
        <source>SHOTS</source>
        <translation>SCHÜSSE</translation>
    </message>
    <message>
        <source>SHOTS BLOCKED</source>
        <translation>GEBLOCKTE SCHÜSSE</translation>
    </message>
    <message>
        <source>FACEOFFS WON</source>
        <translation>GEWONNENE BULLYS</translation>
    </message>
    <message>
        <source>GIVEAWAYS</source>
        <translation>SCHEIBENVERLUSTE</translation>
    </message>
    <message>
        <source>TAKEAWAYS</source>
        <translation>SCHEIBENGEWINNE</translation>
    </message>
    <message>
        <source>HITS</source>
        <translation>CHECKS</translation>
    </message>
    <message>
        <source>FIGHTS WON</source>
        <translation>GEWONNENE FIGHTS</translation>
    </message>
    <message>
        <source>PENALTY MINUTES</source>
        <translation>STRAFMINUTEN</translation>
    </message>
</context>
<context>
    <name>GameTacticsScreen</name>
    <message>
        <source>GAME</source>
        <translation>SPIEL</translation>
    </message>
    <message>
        <source>LINEUP</source>
        <translation>AUFSTELLUNG</translation>
    </message>
    <message>
        <source>TACTICS</source>
        <translation>TAKTIK</translation>
    </message>
    <message>
        <source>STATS</source>
        <translation>STATISTIK</translation>
    </message>
    <message>
        <source>BOX SCORE</source>
        <translation>SPIELBERICHT</translation>
    </message>
</context>
<context>
    <name>GameTextBox</name>
    <message>
        <source>PLAY BY PLAY</source>
        <translation>LIVETICKER</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>%1 Players</source>
        <translation>%1 – Spieler</translation>
    </message>
    <message>
        <source>%1 Rights</source>
        <translation>%1 – Rechte</translation>
    </message>
    <message>
        <source>%1 %2 Picks</source>
        <translation>%1 – Picks %2</translation>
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
        <translation>DEF</translation>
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
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Page Help</source>
        <translation>Seitenhilfe</translation>
    </message>
    <message>
        <source>Show Assistant GM</source>
        <translation>Assistenten zeigen</translation>
    </message>
    <message>
        <source>Show Page Help</source>
        <translation>Hilfe zeigen</translation>
    </message>
    <message>
        <source>Hello,</source>
        <translation>Hallo,</translation>
    </message>
    <message>
        <source>I&apos;m your assistant manager and I will assist you if you wish.</source>
        <translation>ich bin dein Assistent und helfe dir, wenn du möchtest.</translation>
    </message>
    <message>
        <source>If you do not seek assistance please disable the assistant manager at the bottom of this popup!</source>
        <translation>Wenn du keine Hilfe brauchst, schalte den Assistenten unten in diesem Fenster ab!</translation>
    </message>
    <message>
        <source>Office Screen</source>
        <translation>Büro</translation>
    </message>
    <message>
        <source>This is the main screen, which gives you access to all areas of the game. At the top of the screen you will find a calendar showing the actual day, the past day and the next few days (depending on your screen resolution).</source>
        <translation>Dies ist der Hauptbildschirm, von dem aus du alle Bereiche des Spiels erreichst. Oben findest du einen Kalender mit dem aktuellen Tag, dem Vortag und den nächsten Tagen (je nach Bildschirmauflösung).</translation>
    </message>
    <message>
        <source>On the right side of the screen you will find a sidebar (again depending on your screen resolution) which contains several widgets. These widgets are free selectable and can be changed on the preferences screen.</source>
        <translation>Rechts findest du eine Seitenleiste (ebenfalls je nach Bildschirmauflösung) mit mehreren Elementen. Welche das sind, legst du in den Einstellungen fest.</translation>
    </message>
    <message>
        <source>The main area of the screen shows your office.....</source>
        <translation>Der Hauptbereich zeigt dein Büro.....</translation>
    </message>
    <message>
        <source>Roster Screen</source>
        <translation>Kader</translation>
    </message>
    <message>
        <source>Every player of your organisation, with his position, age, ratings and contract. Click a column&apos;s header to sort, a name to open the player&apos;s page.</source>
        <translation>Alle Spieler deiner Organisation mit Position, Alter, Werten und Vertrag. Ein Klick auf einen Spaltenkopf sortiert, ein Klick auf einen Namen öffnet die Spielerseite.</translation>
    </message>
    <message>
        <source>Tactic Screen</source>
        <translation>Taktik</translation>
    </message>
    <message>
        <source>How your lines play: their style, their forecheck and how hard they go after the puck.</source>
        <translation>Wie deine Reihen spielen: ihr Stil, ihr Forechecking und wie hart sie um die Scheibe kämpfen.</translation>
    </message>
    <message>
        <source>Finance Screen</source>
        <translation>Finanzen</translation>
    </message>
    <message>
        <source>Your club&apos;s income and expenses of the season so far, the payroll and the budgets that the owners gave you.</source>
        <translation>Einnahmen und Ausgaben deines Klubs in der laufenden Saison, die Gehälter und die Budgets, die dir die Eigentümer vorgeben.</translation>
    </message>
    <message>
        <source>Lineup Screen</source>
        <translation>Aufstellung</translation>
    </message>
    <message>
        <source>Drag players onto the lines to set who plays. A line with an empty place or an injured player is marked.</source>
        <translation>Ziehe Spieler in die Reihen, um festzulegen, wer spielt. Eine Reihe mit freiem Platz oder verletztem Spieler wird markiert.</translation>
    </message>
    <message>
        <source>Standings Screen</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>The table of the league and its groups: games played, points and goals.</source>
        <translation>Die Tabelle der Liga und ihrer Gruppen: Spiele, Punkte und Tore.</translation>
    </message>
    <message>
        <source>Schedule Screen</source>
        <translation>Spielplan</translation>
    </message>
    <message>
        <source>Every game of the season with its date and result. Click a result to read its box score.</source>
        <translation>Alle Spiele der Saison mit Datum und Ergebnis. Ein Klick auf ein Ergebnis öffnet den Spielbericht.</translation>
    </message>
    <message>
        <source>News Screen</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>The messages that reach you: offers, injuries, trades and the news of the league.</source>
        <translation>Die Nachrichten, die dich erreichen: Angebote, Verletzungen, Tauschgeschäfte und die Neuigkeiten der Liga.</translation>
    </message>
    <message>
        <source>Player Info</source>
        <translation>Spielerinfo</translation>
    </message>
    <message>
        <source>The player&apos;s profile: his ratings as your scouts see them, his contract and his health.</source>
        <translation>Das Profil des Spielers: seine Werte, wie deine Scouts sie sehen, sein Vertrag und seine Gesundheit.</translation>
    </message>
    <message>
        <source>Player Seasonstats</source>
        <translation>Saisonstatistik</translation>
    </message>
    <message>
        <source>What the player did in each game of this season.</source>
        <translation>Was der Spieler in jedem Spiel dieser Saison geleistet hat.</translation>
    </message>
    <message>
        <source>Player Careerstats</source>
        <translation>Karrierestatistik</translation>
    </message>
    <message>
        <source>The player&apos;s seasons, club by club and league by league.</source>
        <translation>Die Spielzeiten des Spielers, Klub für Klub und Liga für Liga.</translation>
    </message>
    <message>
        <source>Player Scouting</source>
        <translation>Scouting</translation>
    </message>
    <message>
        <source>The reports your scouts wrote on the player. The more reports, the surer their judgement.</source>
        <translation>Die Berichte deiner Scouts über den Spieler. Je mehr Berichte, desto sicherer ihr Urteil.</translation>
    </message>
    <message>
        <source>Player Contract</source>
        <translation>Spielervertrag</translation>
    </message>
    <message>
        <source>The player&apos;s contract, what it costs each season and when it ends.</source>
        <translation>Der Vertrag des Spielers, was er jede Saison kostet und wann er ausläuft.</translation>
    </message>
</context>
<context>
    <name>HighlightsBox</name>
    <message>
        <source>1st</source>
        <translation>1. Dr.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2. Dr.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3. Dr.</translation>
    </message>
    <message>
        <source>OT</source>
        <translation>Verl.</translation>
    </message>
    <message>
        <source>PS</source>
        <translation>PS</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 gegen %2</translation>
    </message>
    <message>
        <source>1ST PERIOD</source>
        <translation>1. DRITTEL</translation>
    </message>
    <message>
        <source>2ND PERIOD</source>
        <translation>2. DRITTEL</translation>
    </message>
    <message>
        <source>3RD PERIOD</source>
        <translation>3. DRITTEL</translation>
    </message>
    <message>
        <source>OVERTIME</source>
        <translation>VERLÄNGERUNG</translation>
    </message>
    <message>
        <source>PENALTY SHOTS</source>
        <translation>PENALTYSCHIESSEN</translation>
    </message>
    <message>
        <source>EVEN STRENGTH</source>
        <translation>GLEICHZAHL</translation>
    </message>
    <message>
        <source>POWER PLAY</source>
        <translation>ÜBERZAHL</translation>
    </message>
    <message>
        <source>SHORT HANDED</source>
        <translation>UNTERZAHL</translation>
    </message>
    <message>
        <source>HIGHLIGHTS</source>
        <translation>HÖHEPUNKTE</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTER</translation>
    </message>
    <message>
        <source>GOAL</source>
        <translation>TOR</translation>
    </message>
    <message>
        <source>SHOT</source>
        <translation>SCHUSS</translation>
    </message>
    <message>
        <source>%1 on Empty Net</source>
        <translation>%1 aufs leere Tor</translation>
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
        <translation>Siege: </translation>
    </message>
    <message>
        <source>Goals: </source>
        <translation>Tore: </translation>
    </message>
    <message>
        <source>Points: </source>
        <translation>Punkte: </translation>
    </message>
    <message>
        <source>Plus/Minus: </source>
        <translation>Plus/Minus: </translation>
    </message>
    <message>
        <source> Plus/Minus: </source>
        <translation> Plus/Minus: </translation>
    </message>
    <message>
        <source>GP: </source>
        <translation>Sp: </translation>
    </message>
    <message>
        <source> SV%: </source>
        <translation> Fq%: </translation>
    </message>
    <message>
        <source> SO: </source>
        <translation> SO: </translation>
    </message>
    <message>
        <source>Save Perc.: </source>
        <translation>Fangquote: </translation>
    </message>
    <message>
        <source> Goals Against: </source>
        <translation> Gegentore: </translation>
    </message>
    <message>
        <source> Points: </source>
        <translation> Punkte: </translation>
    </message>
    <message>
        <source> Save Perc.: </source>
        <translation> Fangquote: </translation>
    </message>
    <message>
        <source> Shutouts: </source>
        <translation> Shutouts: </translation>
    </message>
</context>
<context>
    <name>HistoryFrame</name>
    <message>
        <source>SKATER AWARDS</source>
        <translation>FELDSPIELER-AUSZEICHNUNGEN</translation>
    </message>
    <message>
        <source>GOALIE AWARDS</source>
        <translation>TORHÜTER-AUSZEICHNUNGEN</translation>
    </message>
    <message>
        <source>MISC AWARDS</source>
        <translation>WEITERE AUSZEICHNUNGEN</translation>
    </message>
    <message>
        <source>PLAYERS</source>
        <translation>SPIELER</translation>
    </message>
    <message>
        <source>STAFF</source>
        <translation>PERSONAL</translation>
    </message>
    <message>
        <source>TEAMS</source>
        <translation>TEAMS</translation>
    </message>
    <message>
        <source>LEAGUES</source>
        <translation>LIGEN</translation>
    </message>
    <message>
        <source>LEADERBOARDS</source>
        <translation>BESTENLISTEN</translation>
    </message>
    <message>
        <source>AWARDS</source>
        <translation>TROPHÄEN</translation>
    </message>
    <message>
        <source>SKATER LEADERBOARDS</source>
        <translation>BESTENLISTEN FELDSPIELER</translation>
    </message>
    <message>
        <source>GOALIE LEADERBOARDS</source>
        <translation>BESTENLISTEN TORHÜTER</translation>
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
        <translation>DRAFT</translation>
    </message>
    <message>
        <source>CAREER SKATER REGISTER</source>
        <translation>KARRIEREREGISTER FELDSPIELER</translation>
    </message>
    <message>
        <source>CAREER GOALIE REGISTER</source>
        <translation>KARRIEREREGISTER TORHÜTER</translation>
    </message>
    <message>
        <source>CAREER GM REGISTER</source>
        <translation>KARRIEREREGISTER GM</translation>
    </message>
    <message>
        <source>CAREER COACH REGISTER</source>
        <translation>KARRIEREREGISTER TRAINER</translation>
    </message>
    <message>
        <source>LEAGUE INDEX</source>
        <translation>LIGA-INDEX</translation>
    </message>
    <message>
        <source>TEAM INDEX</source>
        <translation>TEAM-INDEX</translation>
    </message>
    <message>
        <source>SKATER INDEX</source>
        <translation>FELDSPIELER-INDEX</translation>
    </message>
    <message>
        <source>GOALIE INDEX</source>
        <translation>TORHÜTER-INDEX</translation>
    </message>
    <message>
        <source>HALL OF FAME</source>
        <translation>HALL OF FAME</translation>
    </message>
    <message>
        <source>SKATER</source>
        <translation>FELDSPIELER</translation>
    </message>
    <message>
        <source>GOALIE</source>
        <translation>TORHÜTER</translation>
    </message>
    <message>
        <source>MILESTONE WATCH</source>
        <translation>MEILENSTEINE</translation>
    </message>
    <message>
        <source>SKATER MILESTONES</source>
        <translation>MEILENSTEINE FELDSPIELER</translation>
    </message>
    <message>
        <source>GOALIE MILESTONES</source>
        <translation>MEILENSTEINE TORHÜTER</translation>
    </message>
</context>
<context>
    <name>HistoryLeaderboardsScreen</name>
    <message>
        <source>PLAYER</source>
        <translation>SPIELER</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>WERT</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>YEAR</source>
        <translation>JAHR</translation>
    </message>
    <message>
        <source>BOARD</source>
        <translation>BESTE</translation>
    </message>
    <message>
        <source>STAT</source>
        <translation>WERT</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>Career</source>
        <translation>Karriere</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Tore</translation>
    </message>
    <message>
        <source>Assists</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Plus/Minus</source>
        <translation>Plus/Minus</translation>
    </message>
    <message>
        <source>Faceoffs Won</source>
        <translation>Gewonnene Bullys</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>Penalty Minutes</source>
        <translation>Strafminuten</translation>
    </message>
    <message>
        <source>Powerplay Goals</source>
        <translation>Überzahltore</translation>
    </message>
    <message>
        <source>Shorthanded Goals</source>
        <translation>Unterzahltore</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Niederlagen</translation>
    </message>
    <message>
        <source>Save Percentage</source>
        <translation>Fangquote</translation>
    </message>
    <message>
        <source>Shutouts</source>
        <translation>Zu-null-Spiele</translation>
    </message>
    <message>
        <source>Goals Against Average</source>
        <translation>Gegentorschnitt</translation>
    </message>
</context>
<context>
    <name>HistoryLeagueScreen</name>
    <message>
        <source>YEAR</source>
        <translation>JAHR</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>CHAMPION</source>
        <translation>MEISTER</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>Sp</translation>
    </message>
    <message>
        <source>W</source>
        <translation>S</translation>
    </message>
    <message>
        <source>L</source>
        <translation>N</translation>
    </message>
    <message>
        <source>OT</source>
        <translation>NV</translation>
    </message>
    <message>
        <source>P</source>
        <translation>Pkt</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>TEAM</translation>
    </message>
    <message>
        <source>ABB</source>
        <translation>KÜRZ.</translation>
    </message>
    <message>
        <source>G</source>
        <translation>T</translation>
    </message>
    <message>
        <source>GA</source>
        <translation>GT</translation>
    </message>
    <message>
        <source>PIM</source>
        <translation>SM</translation>
    </message>
    <message>
        <source>PPG</source>
        <translation>ÜZT</translation>
    </message>
    <message>
        <source>PPGA</source>
        <translation>ÜZGT</translation>
    </message>
    <message>
        <source>PPC</source>
        <translation>ÜZC</translation>
    </message>
    <message>
        <source>SHG</source>
        <translation>UZT</translation>
    </message>
    <message>
        <source>SHGA</source>
        <translation>UZGT</translation>
    </message>
    <message>
        <source>SHC</source>
        <translation>UZC</translation>
    </message>
    <message>
        <source>TOTALS</source>
        <translation>GESAMT</translation>
    </message>
    <message>
        <source>ROUND</source>
        <translation>RUNDE</translation>
    </message>
    <message>
        <source>PICK</source>
        <translation>PICK</translation>
    </message>
    <message>
        <source>OVERALL</source>
        <translation>GESAMT</translation>
    </message>
    <message>
        <source>No season of the %1 has ended yet. Its history begins when this season is over: champions, standings, leaders and drafts.</source>
        <translation>In der %1 ist noch keine Saison zu Ende gegangen. Ihre Geschichte beginnt, wenn diese Saison vorbei ist: Meister, Tabellen, Bestenlisten und Drafts.</translation>
    </message>
    <message>
        <source>LEADER GOALS</source>
        <translation>TOPTORSCHÜTZE</translation>
    </message>
    <message>
        <source>LEADER ASSISTS</source>
        <translation>TOPVORLAGENGEBER</translation>
    </message>
    <message>
        <source>LEADER POINTS</source>
        <translation>TOPSCORER</translation>
    </message>
    <message>
        <source>LEADER PLUS/MINUS</source>
        <translation>BESTE PLUS/MINUS</translation>
    </message>
    <message>
        <source>LEADER FACEOFFS WON</source>
        <translation>MEISTE GEWONNENE BULLYS</translation>
    </message>
    <message>
        <source>LEADER HITS</source>
        <translation>MEISTE CHECKS</translation>
    </message>
    <message>
        <source>LEADER PP GOALS</source>
        <translation>MEISTE ÜBERZAHLTORE</translation>
    </message>
    <message>
        <source>LEADER SH GOALS</source>
        <translation>MEISTE UNTERZAHLTORE</translation>
    </message>
    <message>
        <source>LEADER WINS</source>
        <translation>MEISTE SIEGE</translation>
    </message>
    <message>
        <source>LEADER LOSSES</source>
        <translation>MEISTE NIEDERLAGEN</translation>
    </message>
    <message>
        <source>LEADER SAVE PCT.</source>
        <translation>BESTE FANGQUOTE</translation>
    </message>
    <message>
        <source>LEADER SHUTOUTS</source>
        <translation>MEISTE SHUTOUTS</translation>
    </message>
    <message>
        <source>LEADER GOALS AGAINST AVG.</source>
        <translation>BESTER GEGENTORSCHNITT</translation>
    </message>
    <message>
        <source>Season Stats %1</source>
        <translation>Saisonstatistik %1</translation>
    </message>
    <message>
        <source>Draft %1</source>
        <translation>Draft %1</translation>
    </message>
</context>
<context>
    <name>HistoryTeamScreen</name>
    <message>
        <source>Games Played</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Tore</translation>
    </message>
    <message>
        <source>Assists</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Plus/Minus</source>
        <translation>Plus/Minus</translation>
    </message>
    <message>
        <source>Faceoffs Won</source>
        <translation>Gewonnene Bullys</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>Penalty Minutes</source>
        <translation>Strafminuten</translation>
    </message>
    <message>
        <source>Powerplay Goals</source>
        <translation>Überzahltore</translation>
    </message>
    <message>
        <source>Shorthanded Goals</source>
        <translation>Unterzahltore</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Niederlagen</translation>
    </message>
    <message>
        <source>Save Percentage</source>
        <translation>Fangquote</translation>
    </message>
    <message>
        <source>Shutouts</source>
        <translation>Zu-null-Spiele</translation>
    </message>
    <message>
        <source>Goals Against Average</source>
        <translation>Gegentorschnitt</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>TEAM</translation>
    </message>
    <message>
        <source>YEARS</source>
        <translation>JAHRE</translation>
    </message>
    <message>
        <source>RECORD</source>
        <translation>BILANZ</translation>
    </message>
    <message>
        <source>POINTS</source>
        <translation>PUNKTE</translation>
    </message>
    <message>
        <source>PLAYOFFS</source>
        <translation>PLAYOFFS</translation>
    </message>
    <message>
        <source>CHAMPION</source>
        <translation>MEISTER</translation>
    </message>
    <message>
        <source>YEAR</source>
        <translation>JAHR</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>Sp</translation>
    </message>
    <message>
        <source>W</source>
        <translation>S</translation>
    </message>
    <message>
        <source>L</source>
        <translation>N</translation>
    </message>
    <message>
        <source>OT</source>
        <translation>NV</translation>
    </message>
    <message>
        <source>P</source>
        <translation>Pkt</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>PLATZ</translation>
    </message>
    <message>
        <source>%1 Skater</source>
        <translation>%1 – Feldspieler</translation>
    </message>
    <message>
        <source>%1 Goalies</source>
        <translation>%1 – Torhüter</translation>
    </message>
    <message>
        <source>TOTALS %1/%2</source>
        <translation>GESAMT %1/%2</translation>
    </message>
    <message>
        <source>LEADERS</source>
        <translation>BESTE</translation>
    </message>
    <message>
        <source>No club has finished a season in the %1 yet. The clubs&apos; records come in when this season is over.</source>
        <translation>In der %1 hat noch kein Verein eine Saison beendet. Die Bilanzen der Vereine kommen hinzu, wenn diese Saison vorbei ist.</translation>
    </message>
    <message>
        <source>The %1 have not finished a season in the %2 yet. Their first season comes in when this one is over.</source>
        <translation>Die %1 haben in der %2 noch keine Saison beendet. Ihre erste Saison kommt hinzu, wenn diese vorbei ist.</translation>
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
        <translation>SPIELER</translation>
    </message>
    <message>
        <source>YEAR</source>
        <translation>JAHR</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>Sp</translation>
    </message>
    <message>
        <source>G</source>
        <translation>T</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>PTS</source>
        <translation>Pkt</translation>
    </message>
    <message>
        <source>PIM</source>
        <translation>SM</translation>
    </message>
    <message>
        <source>+/-</source>
        <translation>+/-</translation>
    </message>
    <message>
        <source>PP G</source>
        <translation>ÜZ T</translation>
    </message>
    <message>
        <source>PP A</source>
        <translation>ÜZ A</translation>
    </message>
    <message>
        <source>SH G</source>
        <translation>UZ T</translation>
    </message>
    <message>
        <source>SH A</source>
        <translation>UZ A</translation>
    </message>
    <message>
        <source>GWG</source>
        <translation>SGT</translation>
    </message>
    <message>
        <source>GTG</source>
        <translation>AT</translation>
    </message>
    <message>
        <source>SOG</source>
        <translation>PenT</translation>
    </message>
    <message>
        <source>FO</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>FO W</source>
        <translation>Bul G</translation>
    </message>
    <message>
        <source>FG</source>
        <translation>ET</translation>
    </message>
    <message>
        <source>H</source>
        <translation>Ch</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>W</source>
        <translation>S</translation>
    </message>
    <message>
        <source>L</source>
        <translation>N</translation>
    </message>
    <message>
        <source>T/OL</source>
        <translation>U/NV</translation>
    </message>
    <message>
        <source>ENG</source>
        <translation>LT</translation>
    </message>
    <message>
        <source>SO</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>GA</source>
        <translation>GT</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>SgG</translation>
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
        <translation>Spielergehälter</translation>
    </message>
    <message>
        <source>Available money for Free Agents</source>
        <translation>Verfügbar für Free Agents</translation>
    </message>
    <message>
        <source>Available money for Extensions</source>
        <translation>Verfügbar für Verlängerungen</translation>
    </message>
    <message>
        <source>Cap Hit</source>
        <translation>Cap Hit</translation>
    </message>
    <message>
        <source>Salary Cap Spare</source>
        <translation>Platz unter Cap</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Tore</translation>
    </message>
    <message>
        <source>Goals PP</source>
        <translation>Tore ÜZ</translation>
    </message>
    <message>
        <source>Goals SH</source>
        <translation>Tore UZ</translation>
    </message>
    <message>
        <source>Goals Against</source>
        <translation>Gegentore</translation>
    </message>
    <message>
        <source>Goals Against PP</source>
        <translation>Gegentore UZ</translation>
    </message>
    <message>
        <source>Goals Against SH</source>
        <translation>Gegentore ÜZ</translation>
    </message>
    <message>
        <source>PP Chances</source>
        <translation>Überzahlspiele</translation>
    </message>
    <message>
        <source>SH Chances</source>
        <translation>Unterzahlspiele</translation>
    </message>
    <message>
        <source>FINANCIAL SUMMARY</source>
        <translation>FINANZÜBERSICHT</translation>
    </message>
    <message>
        <source>Team Away</source>
        <translation>Gastteam</translation>
    </message>
    <message>
        <source>Team Home</source>
        <translation>Heimteam</translation>
    </message>
    <message>
        <source>Arena</source>
        <translation>Stadion</translation>
    </message>
    <message>
        <source>AFFILIATIONS</source>
        <translation>PARTNERTEAMS</translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation>AUFGABEN</translation>
    </message>
    <message>
        <source>SCORING LEADERS</source>
        <translation>TOPSCORER</translation>
    </message>
    <message>
        <source>Assists</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Remove From Shortlist</source>
        <translation>Von Beobachtungsliste nehmen</translation>
    </message>
    <message>
        <source>Add To Shortlist</source>
        <translation>Auf Beobachtungsliste</translation>
    </message>
    <message>
        <source>Take Over Team</source>
        <translation>Team übernehmen</translation>
    </message>
    <message>
        <source>Remove Offer</source>
        <translation>Angebot zurückziehen</translation>
    </message>
    <message>
        <source>New Offer</source>
        <translation>Neues Angebot</translation>
    </message>
    <message>
        <source>Withdraw Claim</source>
        <translation>Anspruch zurückziehen</translation>
    </message>
    <message>
        <source>Claim Player</source>
        <translation>Spieler anfordern</translation>
    </message>
    <message>
        <source>Offer New Contract</source>
        <translation>Neuen Vertrag anbieten</translation>
    </message>
    <message>
        <source>Offer Contract</source>
        <translation>Vertrag anbieten</translation>
    </message>
    <message>
        <source>Trade Offer</source>
        <translation>Tauschangebot</translation>
    </message>
    <message>
        <source>Transfer Offer</source>
        <translation>Transferangebot</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>You can&apos;t claim more players off waivers at once.</source>
        <translation>Du kannst nicht noch mehr Spieler gleichzeitig von der Waiver-Liste anfordern.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Waiver!</source>
        <translation>Waiver!</translation>
    </message>
    <message>
        <source>%1 Claimed!</source>
        <translation>%1 angefordert!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Claim Removed</source>
        <translation>Anspruch zurückgezogen</translation>
    </message>
    <message>
        <source>Too many Foreigners on the Active Roster.</source>
        <translation>Zu viele Ausländer im aktiven Kader.</translation>
    </message>
    <message>
        <source>%1 plays for no club that could sell him.</source>
        <translation>%1 spielt für keinen Verein, der ihn abgeben könnte.</translation>
    </message>
    <message>
        <source>NEXT GAME</source>
        <translation>NÄCHSTES SPIEL</translation>
    </message>
    <message>
        <source>No Game Scheduled</source>
        <translation>Kein Spiel angesetzt</translation>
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
        <translation>Sp</translation>
    </message>
    <message>
        <source>P</source>
        <translation>Pkt</translation>
    </message>
    <message>
        <source>CONTR. OFFERS</source>
        <translation>ANGEBOTE</translation>
    </message>
    <message>
        <source>ANNUAL</source>
        <translation>JÄHRLICH</translation>
    </message>
    <message>
        <source>YEARS</source>
        <translation>JAHRE</translation>
    </message>
    <message>
        <source>TOP</source>
        <translation>TOP</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>AKTIV</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>OPEN JOBS</source>
        <translation>OFFENE STELLEN</translation>
    </message>
    <message>
        <source>LEAGUE</source>
        <translation>LIGA</translation>
    </message>
    <message>
        <source>WAIVER</source>
        <translation>WAIVER</translation>
    </message>
    <message>
        <source>CAP HIT</source>
        <translation>CAP HIT</translation>
    </message>
    <message>
        <source>SALARY</source>
        <translation>GEHALT</translation>
    </message>
    <message>
        <source>PICKED</source>
        <translation>DRAFT</translation>
    </message>
    <message>
        <source>NEWS</source>
        <translation>NACHRICHTEN</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATUM</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>No Affiliation</source>
        <translation>Kein Partnerteam</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>SPIELER</translation>
    </message>
    <message>
        <source>INJURY</source>
        <translation>VERLETZUNG</translation>
    </message>
    <message>
        <source>SHORTLIST</source>
        <translation>MERKLISTE</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>LEAGUE RANKINGS</source>
        <translation>LIGA-RANGLISTE</translation>
    </message>
    <message>
        <source>NEXT GAMES</source>
        <translation>NÄCHSTE</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>You don&apos;t have a job, please visit the %1 screen.</source>
        <translation>Du hast keinen Job. Schau auf der Seite %1 vorbei.</translation>
    </message>
    <message>
        <source>available jobs</source>
        <translation>Offene Stellen</translation>
    </message>
    <message>
        <source>NEXT GAME (%1)</source>
        <translation>NÄCHSTES SPIEL (%1)</translation>
    </message>
    <message>
        <source>AT</source>
        <translation>BEI</translation>
    </message>
    <message>
        <source>CONFERENCE</source>
        <translation>CONFERENCE</translation>
    </message>
    <message>
        <source>%1 RANKINGS</source>
        <translation>%1 RANGLISTEN</translation>
    </message>
    <message>
        <source>The %1 is available for inspection.</source>
        <translation>Der %1 kann eingesehen werden.</translation>
    </message>
    <message>
        <source>%1 page</source>
        <translation>Seite zum %1</translation>
    </message>
    <message>
        <source>protected list</source>
        <translation>Schutzliste</translation>
    </message>
    <message>
        <source>It&apos;s draft day in the %1. Please visit the %2 and good luck.</source>
        <translation>Heute ist Drafttag in der %1. Besuche die %2, viel Glück!</translation>
    </message>
    <message>
        <source>draft page</source>
        <translation>Draftseite</translation>
    </message>
    <message>
        <source>The Expansion Draft is nearing, please submit your %1.</source>
        <translation>Der Expansion Draft naht, bitte reiche deine %1 ein.</translation>
    </message>
    <message>
        <source>Protection List</source>
        <translation>Schutzliste</translation>
    </message>
    <message>
        <source>It&apos;s Expansion Draft in the %1. Please visit the %2 and good luck.</source>
        <translation>Heute ist Expansion Draft in der %1. Besuche die %2, viel Glück!</translation>
    </message>
    <message>
        <source>roster</source>
        <translation>Kader</translation>
    </message>
    <message>
        <source>lineup</source>
        <translation>Aufstellung</translation>
    </message>
    <message>
        <source>Please check your %1.</source>
        <translation>Bitte prüfe deine %1.</translation>
    </message>
    <message>
        <source>injury reserve list</source>
        <translation>Verletztenliste</translation>
    </message>
    <message>
        <source>Your active roster contains injured players!&lt;br&gt;Please check your %1.</source>
        <translation>Dein aktiver Kader enthält verletzte Spieler!&lt;br&gt;Bitte prüfe deinen %1.</translation>
    </message>
    <message>
        <source>team roster</source>
        <translation>Kader</translation>
    </message>
    <message>
        <source>Today the %1 start. Please review your %2.</source>
        <translation>Heute beginnen die %1. Bitte prüfe deinen %2.</translation>
    </message>
    <message>
        <source>The trading deadline is %1. You can initiate trades in the league.</source>
        <translation>Die Trade-Deadline ist %1. Du kannst Tauschgeschäfte in der Liga anstoßen.</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>nearing</source>
        <translation>bald</translation>
    </message>
    <message>
        <source>You have trade offers waiting for a response in your %1.</source>
        <translation>In deinem %1 warten Tauschangebote auf Antwort.</translation>
    </message>
    <message>
        <source>mailbox</source>
        <translation>Postfach</translation>
    </message>
    <message>
        <source>The free agency filing date is approaching. Please check your %1 screen.</source>
        <translation>Der Stichtag für Free Agents naht. Bitte sieh dir die Seite %1 an.</translation>
    </message>
    <message>
        <source>possible free agents</source>
        <translation>mögliche Free Agents</translation>
    </message>
    <message>
        <source>Your lineup has open spots. Please review your %1.</source>
        <translation>Deine Aufstellung hat freie Plätze. Bitte prüfe deine %1.</translation>
    </message>
    <message>
        <source>There are currently no urgent tasks waiting. To get a current overview of your team, please visit the %1.</source>
        <translation>Zurzeit stehen keine dringenden Aufgaben an. Einen Überblick über dein Team bekommst du im %1.</translation>
    </message>
    <message>
        <source>The %1 is nearing. You have less than %2 open spots on your protected list. Please check your %3.</source>
        <translation>Der %1 naht. Auf deiner Schutzliste sind weniger als %2 Plätze frei. Bitte prüfe deine %3.</translation>
    </message>
    <message>
        <source>It&apos;s the Regular Season Start in the %1. The perfect time to set up your %2. Make sure your %3 are all ready to go. Good luck this season.</source>
        <translation>Die Hauptrunde der %1 beginnt. Die perfekte Zeit, deinen %2 zusammenzustellen. Sorge dafür, dass deine %3 bereit ist. Viel Glück in dieser Saison!</translation>
    </message>
    <message>
        <source>Players who have reacted to your contract offer may still be waiting for a new offer.</source>
        <translation>Spieler, die auf dein Vertragsangebot reagiert haben, warten vielleicht noch auf ein neues Angebot.</translation>
    </message>
</context>
<context>
    <name>JobOffersScreen</name>
    <message>
        <source>TEAM</source>
        <translation>TEAM</translation>
    </message>
    <message>
        <source>LEAGUE</source>
        <translation>LIGA</translation>
    </message>
    <message>
        <source>OBJECTIVE</source>
        <translation>ZIEL</translation>
    </message>
    <message>
        <source>Take Over Team</source>
        <translation>Team übernehmen</translation>
    </message>
    <message>
        <source>Apply For Job</source>
        <translation>Bewerben</translation>
    </message>
    <message>
        <source>Create Scouting Reports</source>
        <translation>Scoutingberichte werden erstellt</translation>
    </message>
    <message>
        <source>No club has a job open for you today. A club that parts with its manager lists the job here; the list is looked at afresh every day.</source>
        <translation>Heute hat kein Verein eine Stelle für dich frei. Ein Verein, der sich von seinem Manager trennt, bietet die Stelle hier an; die Liste wird jeden Tag neu erstellt.</translation>
    </message>
</context>
<context>
    <name>LeagueClubListScreen</name>
    <message>
        <source>ASK ASSISTANT</source>
        <translation>ASSISTENT FRAGEN</translation>
    </message>
</context>
<context>
    <name>LeagueEditScreen</name>
    <message>
        <source> None</source>
        <translation> Keine</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>EDIT LEAGUE</source>
        <translation>LIGA BEARBEITEN</translation>
    </message>
    <message>
        <source>LEAGUE INFO</source>
        <translation>LIGAINFO</translation>
    </message>
    <message>
        <source>LEAGUE RULES</source>
        <translation>LIGAREGELN</translation>
    </message>
    <message>
        <source>AWARDS / FINANCES</source>
        <translation>TROPHÄEN / FINANZEN</translation>
    </message>
    <message>
        <source>NAMES / STRUCTURE</source>
        <translation>NAMEN / STRUKTUR</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>You have to generate a new Schedule!</source>
        <translation>Du musst einen neuen Spielplan erstellen!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name Finals</source>
        <translation>Name Finale</translation>
    </message>
    <message>
        <source>Finals</source>
        <translation>Finale</translation>
    </message>
    <message>
        <source>Days Rest before Finals</source>
        <translation>Ruhetage vor dem Finale</translation>
    </message>
    <message>
        <source>Fix Arena (Finals)</source>
        <translation>Feste Halle (Finale)</translation>
    </message>
    <message>
        <source>Name Semifinals</source>
        <translation>Name Halbfinale</translation>
    </message>
    <message>
        <source>Semifinals</source>
        <translation>Halbfinale</translation>
    </message>
    <message>
        <source>Days Rest before Semifinals</source>
        <translation>Ruhetage vor dem Halbfinale</translation>
    </message>
    <message>
        <source>Fix Arena (Semifinals)</source>
        <translation>Feste Halle (Halbfinale)</translation>
    </message>
    <message>
        <source>Name Quarterfinals</source>
        <translation>Name Viertelfinale</translation>
    </message>
    <message>
        <source>Quarterfinals</source>
        <translation>Viertelfinale</translation>
    </message>
    <message>
        <source>Days Rest before Quarterfinals</source>
        <translation>Ruhetage vor dem Viertelfinale</translation>
    </message>
    <message>
        <source>Fix Arena (Quarterfinals)</source>
        <translation>Feste Halle (Viertelfinale)</translation>
    </message>
    <message>
        <source>Name Round of 16</source>
        <translation>Name Achtelfinale</translation>
    </message>
    <message>
        <source>Round Of 16</source>
        <translation>Achtelfinale</translation>
    </message>
    <message>
        <source>Days Rest before Round of 16</source>
        <translation>Ruhetage vor dem Achtelfinale</translation>
    </message>
    <message>
        <source>Fix Arena (Round of 16)</source>
        <translation>Feste Halle (Achtelfinale)</translation>
    </message>
    <message>
        <source>PLAYOFFS</source>
        <translation>PLAYOFFS</translation>
    </message>
    <message>
        <source>CREATE PLAYOFFS</source>
        <translation>PLAYOFFS ANLEGEN</translation>
    </message>
    <message>
        <source>REMOVE PLAYOFFS</source>
        <translation>PLAYOFFS ENTFERNEN</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Calculate Participants</source>
        <translation>Teilnehmer ermitteln</translation>
    </message>
    <message>
        <source>Calculate Fixtures</source>
        <translation>Paarungen ermitteln</translation>
    </message>
    <message>
        <source>Calculate Participants (Div. Leader Seeded)</source>
        <translation>Teilnehmer ermitteln (Divisionssieger gesetzt)</translation>
    </message>
    <message>
        <source>Calculate Participants (Conf. Leader Seeded)</source>
        <translation>Teilnehmer ermitteln (Conference-Sieger gesetzt)</translation>
    </message>
    <message>
        <source>Calculate Fixtures (Div. Leader Seeded)</source>
        <translation>Paarungen ermitteln (Divisionssieger gesetzt)</translation>
    </message>
    <message>
        <source>Calculate Fixtures (Conf. Leader Seeded)</source>
        <translation>Paarungen ermitteln (Conference-Sieger gesetzt)</translation>
    </message>
    <message>
        <source>PRE-PLAYOFFS</source>
        <translation>PRE-PLAYOFFS</translation>
    </message>
    <message>
        <source>Teams Qualify for Playoffs</source>
        <translation>Teams für die Playoffs qualifiziert</translation>
    </message>
    <message>
        <source>RELEGATION</source>
        <translation>ABSTIEG</translation>
    </message>
    <message>
        <source>CREATE RELEGATION</source>
        <translation>RELEGATION ANLEGEN</translation>
    </message>
    <message>
        <source>REMOVE RELEGATION</source>
        <translation>RELEGATION ENTFERNEN</translation>
    </message>
    <message>
        <source>The total number of Teams has to be even</source>
        <translation>Die Gesamtzahl der Teams muss gerade sein</translation>
    </message>
    <message>
        <source>Teams (Rel. League)</source>
        <translation>Teams (Abstiegsliga)</translation>
    </message>
    <message>
        <source>Teams (Prom. League)</source>
        <translation>Teams (Aufstiegsliga)</translation>
    </message>
    <message>
        <source>Promotion League</source>
        <translation>Aufstiegsliga</translation>
    </message>
    <message>
        <source>INTERLEAGUE TOURNAMENT</source>
        <translation>LIGAÜBERGREIFENDES TURNIER</translation>
    </message>
    <message>
        <source>CREATE</source>
        <translation>ANLEGEN</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>AUSWÄHLEN</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>LÖSCHEN</translation>
    </message>
    <message>
        <source>Date (Day / Month)</source>
        <translation>Datum (Tag / Monat)</translation>
    </message>
    <message>
        <source>Host Team</source>
        <translation>Gastgeber</translation>
    </message>
    <message>
        <source>Fixtures</source>
        <translation>Paarungen</translation>
    </message>
    <message>
        <source> No Host Team</source>
        <translation> Kein Gastgeber</translation>
    </message>
    <message>
        <source> Random Team</source>
        <translation> Zufälliges Team</translation>
    </message>
    <message>
        <source>No Junior League</source>
        <translation>Keine Juniorenliga</translation>
    </message>
    <message>
        <source>Canadian Junior</source>
        <translation>Kanadische Junioren</translation>
    </message>
    <message>
        <source>European Junior</source>
        <translation>Europäische Junioren</translation>
    </message>
    <message>
        <source>US College</source>
        <translation>US-College</translation>
    </message>
    <message>
        <source>LEAGUE DETAILS</source>
        <translation>LIGADETAILS</translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>Cup Name</source>
        <translation>Pokalname</translation>
    </message>
    <message>
        <source>Nation</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Draft Two</source>
        <translation>Draft zwei</translation>
    </message>
    <message>
        <source>Draft One</source>
        <translation>Draft eins</translation>
    </message>
    <message>
        <source>Junior Type</source>
        <translation>Juniorentyp</translation>
    </message>
    <message>
        <source>League Value</source>
        <translation>Ligastärke</translation>
    </message>
    <message>
        <source>(higher -&gt; better)</source>
        <translation>(höher = besser)</translation>
    </message>
    <message>
        <source>Trade Frequency</source>
        <translation>Tauschhäufigkeit</translation>
    </message>
    <message>
        <source>(higher -&gt; more trades)</source>
        <translation>(höher -&gt; mehr Tauschgeschäfte)</translation>
    </message>
    <message>
        <source>Average Budget</source>
        <translation>Durchschnittsbudget</translation>
    </message>
    <message>
        <source>Allocate Random Contracts to all Players</source>
        <translation>Allen Spielern zufällige Verträge geben</translation>
    </message>
    <message>
        <source>Reset All Injuries</source>
        <translation>Alle Verletzungen heilen</translation>
    </message>
    <message>
        <source>Reset Happiness of all Players</source>
        <translation>Zufriedenheit aller Spieler zurücksetzen</translation>
    </message>
    <message>
        <source>Run Computer Manager on all Teams</source>
        <translation>Computer-Manager für alle Teams ausführen</translation>
    </message>
    <message>
        <source>Generate a new Schedule</source>
        <translation>Neuen Spielplan erstellen</translation>
    </message>
    <message>
        <source>Convert the League&apos;s Schedule File</source>
        <translation>Spielplandatei der Liga umwandeln</translation>
    </message>
    <message>
        <source>New Schedule generated!</source>
        <translation>Neuer Spielplan erstellt!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Invalid Schedule generated!</source>
        <translation>Ungültiger Spielplan erstellt!</translation>
    </message>
    <message>
        <source>Create Names</source>
        <translation>Namen erzeugen</translation>
    </message>
    <message>
        <source>DRAFT TWO</source>
        <translation>DRAFT ZWEI</translation>
    </message>
    <message>
        <source>DRAFT ONE</source>
        <translation>DRAFT EINS</translation>
    </message>
    <message>
        <source>Undrafted League Eligible</source>
        <translation>Ungedraftete ligaberechtigt</translation>
    </message>
    <message>
        <source>Draft Date (Day / Month)</source>
        <translation>Draft-Datum (Tag / Monat)</translation>
    </message>
    <message>
        <source>Draft Order Type</source>
        <translation>Draft-Reihenfolge</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Lottery</source>
        <translation>Lotterie</translation>
    </message>
    <message>
        <source>Nation Two</source>
        <translation>Nation zwei</translation>
    </message>
    <message>
        <source>Nation One</source>
        <translation>Nation eins</translation>
    </message>
    <message>
        <source>Region Two</source>
        <translation>Region zwei</translation>
    </message>
    <message>
        <source>Region One</source>
        <translation>Region eins</translation>
    </message>
    <message>
        <source>Age Two (Minimum / Maximum)</source>
        <translation>Alter zwei (Minimum / Maximum)</translation>
    </message>
    <message>
        <source>Age One (Minimum / Maximum)</source>
        <translation>Alter eins (Minimum / Maximum)</translation>
    </message>
    <message>
        <source>Use second Nation/Region</source>
        <translation>Zweite Nation/Region nutzen</translation>
    </message>
    <message>
        <source>Typical Salary (Star)</source>
        <translation>Übliches Gehalt (Star)</translation>
    </message>
    <message>
        <source>Typical Salary (Good)</source>
        <translation>Übliches Gehalt (gut)</translation>
    </message>
    <message>
        <source>Typical Salary (Average)</source>
        <translation>Übliches Gehalt (Durchschnitt)</translation>
    </message>
    <message>
        <source>Typical Salary (Poor)</source>
        <translation>Übliches Gehalt (schwach)</translation>
    </message>
    <message>
        <source>PLAYER SALARIES</source>
        <translation>SPIELERGEHÄLTER</translation>
    </message>
    <message>
        <source>AWARDS</source>
        <translation>TROPHÄEN</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>ROSTER RULES</source>
        <translation>KADERREGELN</translation>
    </message>
    <message>
        <source>Eligible Skater</source>
        <translation>Schutzberechtigte Feldspieler</translation>
    </message>
    <message>
        <source>Eligible Goalies</source>
        <translation>Schutzberechtigte Torhüter</translation>
    </message>
    <message>
        <source>Dressed</source>
        <translation>Im Aufgebot</translation>
    </message>
    <message>
        <source>Active Roster</source>
        <translation>Aktiver Kader</translation>
    </message>
    <message>
        <source>Contract Maximum</source>
        <translation>Höchstzahl Verträge</translation>
    </message>
    <message>
        <source>Player Protected List</source>
        <translation>Schutzliste</translation>
    </message>
    <message>
        <source>Waiver Counter</source>
        <translation>Waiver-Zähler</translation>
    </message>
    <message>
        <source>Injury Reserve Counter</source>
        <translation>Zähler Verletztenliste</translation>
    </message>
    <message>
        <source>Max. Foreign Players</source>
        <translation>Max. Ausländer</translation>
    </message>
    <message>
        <source>(Dressed)</source>
        <translation>(Im Aufgebot)</translation>
    </message>
    <message>
        <source>(On Roster)</source>
        <translation>(Im Kader)</translation>
    </message>
    <message>
        <source>Min. Prospects Needed</source>
        <translation>Min. Nachwuchsspieler</translation>
    </message>
    <message>
        <source>Prospects Max Age</source>
        <translation>Höchstalter Nachwuchs</translation>
    </message>
    <message>
        <source>Salary Cap (0 = None)</source>
        <translation>Gehaltsobergrenze (0 = keine)</translation>
    </message>
    <message>
        <source>Salary Floor</source>
        <translation>Gehaltsuntergrenze</translation>
    </message>
    <message>
        <source>Trading</source>
        <translation>Trades</translation>
    </message>
    <message>
        <source>Include Money in Trades</source>
        <translation>Geld in Tauschgeschäften</translation>
    </message>
    <message>
        <source>Buy Players</source>
        <translation>Spieler kaufen</translation>
    </message>
    <message>
        <source>Trading Deadline</source>
        <translation>Trade-Deadline</translation>
    </message>
    <message>
        <source>Trading Deadline (Day / Month)</source>
        <translation>Trade-Deadline (Tag / Monat)</translation>
    </message>
    <message>
        <source>League Rights</source>
        <translation>Ligarechte</translation>
    </message>
    <message>
        <source>CONTRACT RULES</source>
        <translation>VERTRAGSREGELN</translation>
    </message>
    <message>
        <source>Minimum Age</source>
        <translation>Mindestalter</translation>
    </message>
    <message>
        <source>Maximum Age</source>
        <translation>Höchstalter</translation>
    </message>
    <message>
        <source>Entry Level Contracts</source>
        <translation>Einstiegsverträge</translation>
    </message>
    <message>
        <source>Entry Level Max. (0 = None)</source>
        <translation>Einstiegsvertrag max. (0 = keiner)</translation>
    </message>
    <message>
        <source>Minimum Salary (0 = None)</source>
        <translation>Mindestgehalt (0 = keines)</translation>
    </message>
    <message>
        <source>Free Agents</source>
        <translation>Vereinslose Spieler</translation>
    </message>
    <message>
        <source>Restricted FAs</source>
        <translation>Eingeschränkte Free Agents</translation>
    </message>
    <message>
        <source>Offer Sheets (Day / Month)</source>
        <translation>Offer Sheets (Tag / Monat)</translation>
    </message>
    <message>
        <source>Buyout Regular Season</source>
        <translation>Auskauf in der Hauptrunde</translation>
    </message>
    <message>
        <source>Unconditional Waivers</source>
        <translation>Bedingungslose Waivers</translation>
    </message>
    <message>
        <source>GAME RULES</source>
        <translation>SPIELREGELN</translation>
    </message>
    <message>
        <source>Points Win</source>
        <translation>Punkte Sieg</translation>
    </message>
    <message>
        <source>Points Win Overtime</source>
        <translation>Punkte Sieg n. V.</translation>
    </message>
    <message>
        <source>Points Win Penalties</source>
        <translation>Punkte Sieg n. P.</translation>
    </message>
    <message>
        <source>Points Loss Overtime</source>
        <translation>Punkte Niederlage n. V.</translation>
    </message>
    <message>
        <source>Points Loss Penalties</source>
        <translation>Punkte Niederlage n. P.</translation>
    </message>
    <message>
        <source>Points Draw</source>
        <translation>Punkte Unentschieden</translation>
    </message>
    <message>
        <source>Period Length</source>
        <translation>Drittellänge</translation>
    </message>
    <message>
        <source>Overtime Skater</source>
        <translation>Spieler in der Verl.</translation>
    </message>
    <message>
        <source>Length Overtime</source>
        <translation>Dauer der Verlängerung</translation>
    </message>
    <message>
        <source>Penalty Shots</source>
        <translation>Penaltyschießen</translation>
    </message>
    <message>
        <source>Sudden Death</source>
        <translation>Sudden Death</translation>
    </message>
    <message>
        <source>Overtime Draw</source>
        <translation>Remis nach Verl.</translation>
    </message>
    <message>
        <source>GAME RULES PLAYOFFS</source>
        <translation>SPIELREGELN PLAYOFFS</translation>
    </message>
    <message>
        <source>Skater Overtime</source>
        <translation>Feldspieler Verlängerung</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>NICKNAME</source>
        <translation>SPITZNAME</translation>
    </message>
    <message>
        <source>ABBR.</source>
        <translation>KÜRZ.</translation>
    </message>
    <message>
        <source>Add Conference</source>
        <translation>Conference hinzufügen</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Move Team</source>
        <translation>Team verschieben</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Add Team</source>
        <translation>Team hinzufügen</translation>
    </message>
    <message>
        <source>Add Inactive Team</source>
        <translation>Inaktives Team hinzufügen</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conference</translation>
    </message>
    <message>
        <source>Add Division</source>
        <translation>Division hinzufügen</translation>
    </message>
    <message>
        <source>%1 Arena</source>
        <translation>%1 Arena</translation>
    </message>
    <message>
        <source>Min. Games per Contract Year</source>
        <translation>Min. Spiele je Vertragsjahr</translation>
    </message>
    <message>
        <source>SAVE CHANGES</source>
        <translation>SPEICHERN</translation>
    </message>
    <message>
        <source>Best Of 1</source>
        <translation>Best of 1</translation>
    </message>
    <message>
        <source>Best Of 3</source>
        <translation>Best of 3</translation>
    </message>
    <message>
        <source>Best Of 5</source>
        <translation>Best of 5</translation>
    </message>
    <message>
        <source>Best Of 7</source>
        <translation>Best of 7</translation>
    </message>
    <message>
        <source>Complete League</source>
        <translation>Gesamte Liga</translation>
    </message>
    <message>
        <source>Conferences Separate</source>
        <translation>Conferences getrennt</translation>
    </message>
    <message>
        <source>Divisions Separate</source>
        <translation>Divisionen getrennt</translation>
    </message>
    <message>
        <source>1 Team</source>
        <translation>1 Team</translation>
    </message>
    <message>
        <source>2 Teams</source>
        <translation>2 Teams</translation>
    </message>
    <message>
        <source>Group Stage</source>
        <translation>Gruppenphase</translation>
    </message>
    <message>
        <source>Double Round Robin</source>
        <translation>Doppelrunde</translation>
    </message>
    <message>
        <source>First Team Seeded</source>
        <translation>Erstes Team gesetzt</translation>
    </message>
    <message>
        <source>Tie Breaker</source>
        <translation>Entscheidungsspiel</translation>
    </message>
    <message>
        <source>CALCULATE</source>
        <translation>BERECHNEN</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESET</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>ERSTELLEN</translation>
    </message>
    <message>
        <source>EXPORT SCHEDULE</source>
        <translation>SPIELPLAN EXPORTIEREN</translation>
    </message>
    <message>
        <source>Only a manager in commissioner mode can change the league: switch it on in the manager options.</source>
        <translation>Nur ein Manager im Kommissar-Modus kann die Liga ändern: Schalte ihn in den Manager-Optionen ein.</translation>
    </message>
    <message>
        <source>Clubs, conferences, divisions, competitions and the schedule can be changed only in the off-season, after the playoffs. Names, rules, salaries and awards save today.</source>
        <translation>Vereine, Conferences, Divisionen, Wettbewerbe und der Spielplan lassen sich nur in der Saisonpause nach den Playoffs ändern. Namen, Regeln, Gehälter und Auszeichnungen werden heute gespeichert.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>LeagueEventsScreen</name>
    <message>
        <source>DATE</source>
        <translation>DATUM</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>EREIGNIS</translation>
    </message>
</context>
<context>
    <name>LeagueExpansion</name>
    <message>
        <source>Seattle Arena</source>
        <translation>Seattle Arena</translation>
    </message>
    <message>
        <source>Quebec Arena</source>
        <translation>Quebec Arena</translation>
    </message>
    <message>
        <source>Submit Protection Lists</source>
        <translation>Schutzlisten abgeben</translation>
    </message>
</context>
<context>
    <name>LeagueHomeScreen</name>
    <message>
        <source>Goals</source>
        <translation>Tore</translation>
    </message>
    <message>
        <source>Assists</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Powerplay Goals</source>
        <translation>Überzahltore</translation>
    </message>
    <message>
        <source>Shorthanded Goals</source>
        <translation>Unterzahltore</translation>
    </message>
    <message>
        <source>Powerplay Chances</source>
        <translation>Überzahlspiele</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>Saves</source>
        <translation>Paraden</translation>
    </message>
    <message>
        <source>Shutouts</source>
        <translation>Zu-null-Spiele</translation>
    </message>
    <message>
        <source>Goals Against</source>
        <translation>Gegentore</translation>
    </message>
    <message>
        <source>SH Goals Against</source>
        <translation>Gegentore in Überzahl</translation>
    </message>
    <message>
        <source>PP Goals Against</source>
        <translation>Gegentore in Unterzahl</translation>
    </message>
    <message>
        <source>Shorthanded Chances</source>
        <translation>Unterzahlspiele</translation>
    </message>
    <message>
        <source>LEAGUE NEWS</source>
        <translation>LIGA-NACHRICHTEN</translation>
    </message>
    <message>
        <source>STANDINGS</source>
        <translation>TABELLE</translation>
    </message>
    <message>
        <source>EVENTS</source>
        <translation>EREIGNISSE</translation>
    </message>
    <message>
        <source>TRANS.</source>
        <translation>TRANS.</translation>
    </message>
    <message>
        <source>INJURIES</source>
        <translation>VERLETZUNGEN</translation>
    </message>
    <message>
        <source>TOP SKATERS</source>
        <translation>BESTE FELDSPIELER</translation>
    </message>
    <message>
        <source>TEAM SCORING LEADERS</source>
        <translation>TOPSCORER DER TEAMS</translation>
    </message>
    <message>
        <source>TOP GOALIES</source>
        <translation>BESTE TORHÜTER</translation>
    </message>
    <message>
        <source>TEAM DEFENDING LEADERS</source>
        <translation>BESTE VERTEIDIGER DER TEAMS</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>Sp</translation>
    </message>
    <message>
        <source>W</source>
        <translation>S</translation>
    </message>
    <message>
        <source>L</source>
        <translation>N</translation>
    </message>
    <message>
        <source>OTL</source>
        <translation>NV</translation>
    </message>
    <message>
        <source>P</source>
        <translation>Pkt</translation>
    </message>
    <message>
        <source>GF</source>
        <translation>T</translation>
    </message>
    <message>
        <source>GA</source>
        <translation>GT</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Trade (from %1)</source>
        <translation>Trade (von %1)</translation>
    </message>
    <message>
        <source>Retired</source>
        <translation>Im Ruhestand</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>Entlassen</translation>
    </message>
    <message>
        <source>Becomes Free Agent</source>
        <translation>Wird Free Agent</translation>
    </message>
    <message>
        <source>Contract Ext. - %1 / %2</source>
        <translation>Vertragsverl. – %1 / %2</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Milestone</source>
        <translation>Meilenstein</translation>
    </message>
    <message>
        <source>Needs</source>
        <translation>Bedarf</translation>
    </message>
    <message>
        <source>SUBJECT</source>
        <translation>BETREFF</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATUM</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
</context>
<context>
    <name>LeagueInfoScreen</name>
    <message>
        <source>Abbreviation</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>Nation</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Conferences</translation>
    </message>
    <message>
        <source>Divisions</source>
        <translation>Divisionen</translation>
    </message>
    <message>
        <source>Av. Attendance</source>
        <translation>Zuschauerschnitt</translation>
    </message>
    <message>
        <source>Av. Budget</source>
        <translation>Durchschnittsbudget</translation>
    </message>
    <message>
        <source>Affiliated League 1</source>
        <translation>Partnerliga 1</translation>
    </message>
    <message>
        <source>Affiliated League 2</source>
        <translation>Partnerliga 2</translation>
    </message>
    <message>
        <source>Playable</source>
        <translation>Spielbar</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Draft</translation>
    </message>
    <message>
        <source>Draft 2</source>
        <translation>Draft 2</translation>
    </message>
    <message>
        <source>Dressed</source>
        <translation>Im Aufgebot</translation>
    </message>
    <message>
        <source>Active Roster</source>
        <translation>Aktiver Kader</translation>
    </message>
    <message>
        <source>Contract Maximum</source>
        <translation>Höchstzahl Verträge</translation>
    </message>
    <message>
        <source>Player Protected List</source>
        <translation>Schutzliste</translation>
    </message>
    <message>
        <source>Eligible Skater</source>
        <translation>Schutzberechtigte Feldspieler</translation>
    </message>
    <message>
        <source>Eligible Goalies</source>
        <translation>Schutzberechtigte Torhüter</translation>
    </message>
    <message>
        <source>Waiver Counter</source>
        <translation>Waiver-Zähler</translation>
    </message>
    <message>
        <source>Injury Reserve Counter</source>
        <translation>Zähler Verletztenliste</translation>
    </message>
    <message>
        <source>Max. Foreign Players</source>
        <translation>Max. Ausländer</translation>
    </message>
    <message>
        <source>Min. Prospects Needed</source>
        <translation>Min. Nachwuchsspieler</translation>
    </message>
    <message>
        <source>Minimum Age</source>
        <translation>Mindestalter</translation>
    </message>
    <message>
        <source>Maximum Age</source>
        <translation>Höchstalter</translation>
    </message>
    <message>
        <source>Entry Level Contracts</source>
        <translation>Einstiegsverträge</translation>
    </message>
    <message>
        <source>Entry Level Max.</source>
        <translation>Einstiegsvertrag max.</translation>
    </message>
    <message>
        <source>Minimum Salary</source>
        <translation>Mindestgehalt</translation>
    </message>
    <message>
        <source>Free Agents</source>
        <translation>Vereinslose Spieler</translation>
    </message>
    <message>
        <source>Restricted FAs</source>
        <translation>Eingeschränkte Free Agents</translation>
    </message>
    <message>
        <source>Offer Sheets</source>
        <translation>Offerten</translation>
    </message>
    <message>
        <source>Minor Option Needed</source>
        <translation>Farmteam-Option nötig</translation>
    </message>
    <message>
        <source>Minor Option Max Age</source>
        <translation>Farmteam-Option bis Alter</translation>
    </message>
    <message>
        <source>Buyout Regular Season</source>
        <translation>Auskauf in der Hauptrunde</translation>
    </message>
    <message>
        <source>Unconditional Waivers</source>
        <translation>Bedingungslose Waivers</translation>
    </message>
    <message>
        <source>Reg. Season Games</source>
        <translation>Spiele Hauptrunde</translation>
    </message>
    <message>
        <source>Salary Cap</source>
        <translation>Gehaltsobergrenze</translation>
    </message>
    <message>
        <source>Salary Floor</source>
        <translation>Gehaltsuntergrenze</translation>
    </message>
    <message>
        <source>Playoffs</source>
        <translation>Playoffs</translation>
    </message>
    <message>
        <source>All-Star Game</source>
        <translation>All-Star-Spiel</translation>
    </message>
    <message>
        <source>Trading</source>
        <translation>Trades</translation>
    </message>
    <message>
        <source>Trading Deadline</source>
        <translation>Trade-Deadline</translation>
    </message>
    <message>
        <source>League Rights</source>
        <translation>Ligarechte</translation>
    </message>
    <message>
        <source>Relegation Teams</source>
        <translation>Absteiger</translation>
    </message>
    <message>
        <source>Relegation League</source>
        <translation>Abstiegsliga</translation>
    </message>
    <message>
        <source>Playdowns</source>
        <translation>Playdowns</translation>
    </message>
    <message>
        <source>Points Win</source>
        <translation>Punkte Sieg</translation>
    </message>
    <message>
        <source>Points Win Overtime</source>
        <translation>Punkte Sieg n. V.</translation>
    </message>
    <message>
        <source>Points Win Penalties</source>
        <translation>Punkte Sieg n. P.</translation>
    </message>
    <message>
        <source>Points Loss Overtime</source>
        <translation>Punkte Niederlage n. V.</translation>
    </message>
    <message>
        <source>Points Loss Penalties</source>
        <translation>Punkte Niederlage n. P.</translation>
    </message>
    <message>
        <source>Points Draw</source>
        <translation>Punkte Unentschieden</translation>
    </message>
    <message>
        <source>Period Length</source>
        <translation>Drittellänge</translation>
    </message>
    <message>
        <source>Overtime Skater</source>
        <translation>Spieler in der Verl.</translation>
    </message>
    <message>
        <source>Length Overtime</source>
        <translation>Dauer der Verlängerung</translation>
    </message>
    <message>
        <source>Penalty Shots</source>
        <translation>Penaltyschießen</translation>
    </message>
    <message>
        <source>Sudden Death</source>
        <translation>Sudden Death</translation>
    </message>
    <message>
        <source>Overtime Draw</source>
        <translation>Remis nach Verl.</translation>
    </message>
    <message>
        <source>Skater Overtime</source>
        <translation>Feldspieler Verlängerung</translation>
    </message>
    <message>
        <source>LEAGUE INFO</source>
        <translation>LIGAINFO</translation>
    </message>
    <message>
        <source>ROSTER RULES</source>
        <translation>KADERREGELN</translation>
    </message>
    <message>
        <source>CONTRACT RULES</source>
        <translation>VERTRAGSREGELN</translation>
    </message>
    <message>
        <source>LEAGUE RULES</source>
        <translation>LIGAREGELN</translation>
    </message>
    <message>
        <source>GAME RULES</source>
        <translation>SPIELREGELN</translation>
    </message>
    <message>
        <source>GAME RULES PLAYOFFS</source>
        <translation>SPIELREGELN PLAYOFFS</translation>
    </message>
    <message>
        <source>%1 Rounds</source>
        <translation>%1 Runden</translation>
    </message>
    <message>
        <source>No Draft</source>
        <translation>Kein Draft</translation>
    </message>
    <message>
        <source>%1 Players (Under%2)</source>
        <translation>%1 Spieler (U%2)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>No Minimum Age</source>
        <translation>Kein Mindestalter</translation>
    </message>
    <message>
        <source>No Maximum Age</source>
        <translation>Kein Höchstalter</translation>
    </message>
    <message>
        <source>No Offersheets</source>
        <translation>Keine Offer Sheets</translation>
    </message>
    <message>
        <source>No Salary cap</source>
        <translation>Keine Gehaltsobergrenze</translation>
    </message>
    <message>
        <source>No Salary Floor</source>
        <translation>Keine Gehaltsuntergrenze</translation>
    </message>
    <message>
        <source>No Playoffs</source>
        <translation>Keine Playoffs</translation>
    </message>
    <message>
        <source>No Trading Deadline</source>
        <translation>Keine Trade-Deadline</translation>
    </message>
    <message>
        <source>No Relegation</source>
        <translation>Kein Abstieg</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>%1 Players</source>
        <translation>%1 Spieler</translation>
    </message>
    <message>
        <source>%1 Day(s)</source>
        <translation>%1 Tag(e)</translation>
    </message>
    <message>
        <source>%1 Years</source>
        <translation>%1 Jahre</translation>
    </message>
    <message>
        <source>%1 Games</source>
        <translation>%1 Spiele</translation>
    </message>
    <message>
        <source>%1 Team(s)</source>
        <translation>%1 Team(s)</translation>
    </message>
    <message>
        <source>%1 Point(s)</source>
        <translation>%1 Punkt(e)</translation>
    </message>
    <message>
        <source>%1 Minute(s)</source>
        <translation>%1 Minute(n)</translation>
    </message>
    <message>
        <source>%1 Shots</source>
        <translation>%1 Schüsse</translation>
    </message>
</context>
<context>
    <name>LeagueMenuDialog</name>
    <message>
        <source>BASICS</source>
        <translation>GRUNDLAGEN</translation>
    </message>
    <message>
        <source>League Home Screen</source>
        <translation>Liga-Startseite</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Scores / Schedule</source>
        <translation>Ergebnisse / Spielplan</translation>
    </message>
    <message>
        <source>Stats &amp;&amp; Leaders</source>
        <translation>Statistiken &amp;&amp; Bestenlisten</translation>
    </message>
    <message>
        <source>TRANSACTIONS</source>
        <translation>TRANSAKTIONEN</translation>
    </message>
    <message>
        <source>Free Agents</source>
        <translation>Vereinslose Spieler</translation>
    </message>
    <message>
        <source>Trading Block</source>
        <translation>Transferliste</translation>
    </message>
    <message>
        <source>Waiver Wire</source>
        <translation>Waiver-Liste</translation>
    </message>
    <message>
        <source>RFA / Offer Sheets</source>
        <translation>RFA / Angebotsbögen</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>LOGS</source>
        <translation>PROTOKOLLE</translation>
    </message>
    <message>
        <source>INFO &amp; REPORTS</source>
        <translation>INFO &amp; BERICHTE</translation>
    </message>
    <message>
        <source>League News</source>
        <translation>Liga-Nachrichten</translation>
    </message>
    <message>
        <source>League Events</source>
        <translation>Liga-Ereignisse</translation>
    </message>
    <message>
        <source>Milestone Watch</source>
        <translation>Meilensteine</translation>
    </message>
    <message>
        <source>League History</source>
        <translation>Liga-Geschichte</translation>
    </message>
    <message>
        <source>ADVANCED</source>
        <translation>ERWEITERT</translation>
    </message>
    <message>
        <source>League Rules</source>
        <translation>Liga-Regeln</translation>
    </message>
    <message>
        <source>League Settings</source>
        <translation>Liga-Einstellungen</translation>
    </message>
    <message>
        <source>Edit League</source>
        <translation>Liga bearbeiten</translation>
    </message>
    <message>
        <source>Other Leagues</source>
        <translation>Andere Ligen</translation>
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
        <translation>VEREINSLOSE</translation>
    </message>
    <message>
        <source>TRADE LIST</source>
        <translation>TAUSCHLISTE</translation>
    </message>
    <message>
        <source>WAIVER</source>
        <translation>WAIVER</translation>
    </message>
    <message>
        <source>INJURY LIST</source>
        <translation>VERLETZTENLISTE</translation>
    </message>
    <message>
        <source>RFA / OFFER SHEETS</source>
        <translation>RFA / ANGEBOTE</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTER</translation>
    </message>
    <message>
        <source>Number of players: %1 / -</source>
        <translation>Anzahl Spieler: %1 / -</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>Remove From Trade Block</source>
        <translation>Vom Transfermarkt nehmen</translation>
    </message>
    <message>
        <source>Remove From Shortlist</source>
        <translation>Von Beobachtungsliste nehmen</translation>
    </message>
    <message>
        <source>Add To Shortlist</source>
        <translation>Auf Beobachtungsliste</translation>
    </message>
    <message>
        <source>Trade Offer</source>
        <translation>Tauschangebot</translation>
    </message>
    <message>
        <source>Transfer Offer</source>
        <translation>Transferangebot</translation>
    </message>
    <message>
        <source>Offer Contract</source>
        <translation>Vertrag anbieten</translation>
    </message>
    <message>
        <source>Claim Player</source>
        <translation>Spieler anfordern</translation>
    </message>
    <message>
        <source>Too many Foreigners on the Active Roster.</source>
        <translation>Zu viele Ausländer im aktiven Kader.</translation>
    </message>
    <message>
        <source>Waiver!</source>
        <translation>Waiver!</translation>
    </message>
    <message>
        <source>%1 claimed!</source>
        <translation>%1 übernommen!</translation>
    </message>
</context>
<context>
    <name>LeagueScreenFrame</name>
    <message>
        <source>LEAGUE HOME</source>
        <translation>LIGA</translation>
    </message>
    <message>
        <source>STANDINGS</source>
        <translation>TABELLE</translation>
    </message>
    <message>
        <source>SCHEDULE</source>
        <translation>SPIELPLAN</translation>
    </message>
    <message>
        <source>LEAGUE STATS</source>
        <translation>LIGA-STATISTIK</translation>
    </message>
    <message>
        <source>TRANSACTIONS</source>
        <translation>TRANSAKTIONEN</translation>
    </message>
    <message>
        <source>NEWS</source>
        <translation>NACHRICHTEN</translation>
    </message>
    <message>
        <source>LEAGUE EVENTS</source>
        <translation>LIGA-EREIGNISSE</translation>
    </message>
    <message>
        <source>GAME SETUP</source>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <source>LEAGUE SETUP</source>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>RULES</source>
        <translation>REGELN</translation>
    </message>
</context>
<context>
    <name>LeagueSettingsScreen</name>
    <message>
        <source>Mental Minimum</source>
        <translation>Mental Minimum</translation>
    </message>
    <message>
        <source>Mental Average</source>
        <translation>Mental Durchschnitt</translation>
    </message>
    <message>
        <source>Mental Good</source>
        <translation>Mental gut</translation>
    </message>
    <message>
        <source>Mental Max</source>
        <translation>Mental Maximum</translation>
    </message>
    <message>
        <source>Physical Minimum</source>
        <translation>Physis Minimum</translation>
    </message>
    <message>
        <source>Physical Average</source>
        <translation>Physis Durchschnitt</translation>
    </message>
    <message>
        <source>Physical Good</source>
        <translation>Physis gut</translation>
    </message>
    <message>
        <source>Physical Max</source>
        <translation>Physis Maximum</translation>
    </message>
    <message>
        <source>Offense Minimum</source>
        <translation>Offensive Minimum</translation>
    </message>
    <message>
        <source>Offense Average</source>
        <translation>Offensive Durchschnitt</translation>
    </message>
    <message>
        <source>Offense Good</source>
        <translation>Offensive gut</translation>
    </message>
    <message>
        <source>Offense Max</source>
        <translation>Offensive Maximum</translation>
    </message>
    <message>
        <source>Defense Minimum</source>
        <translation>Defensive Minimum</translation>
    </message>
    <message>
        <source>Defense Average</source>
        <translation>Defensive Durchschnitt</translation>
    </message>
    <message>
        <source>Defense Good</source>
        <translation>Defensive gut</translation>
    </message>
    <message>
        <source>Defense Max</source>
        <translation>Defensive Maximum</translation>
    </message>
    <message>
        <source>Goalie Minimum</source>
        <translation>Torhüter Minimum</translation>
    </message>
    <message>
        <source>Goalie Average</source>
        <translation>Torhüter Durchschnitt</translation>
    </message>
    <message>
        <source>Goalie Good</source>
        <translation>Torhüter gut</translation>
    </message>
    <message>
        <source>Goalie Max</source>
        <translation>Torhüter Maximum</translation>
    </message>
    <message>
        <source>Goals/Game</source>
        <translation>Tore/Spiel</translation>
    </message>
    <message>
        <source>Assists/Goal</source>
        <translation>Vorlagen/Tor</translation>
    </message>
    <message>
        <source>Penalties/Game</source>
        <translation>Strafen/Spiel</translation>
    </message>
    <message>
        <source>EDIT LEAGUE STRUCTURE</source>
        <translation>LIGASTRUKTUR BEARBEITEN</translation>
    </message>
    <message>
        <source>LEAGUE ABILITIES</source>
        <translation>LIGA-FÄHIGKEITEN</translation>
    </message>
    <message>
        <source>GAME ENGINE SETTINGS</source>
        <translation>SPIELMODUL-EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>The game engine settings of the %1 are saved.</source>
        <translation>Die Spielmodul-Einstellungen der %1 sind gespeichert.</translation>
    </message>
    <message>
        <source>SAVE CHANGES</source>
        <translation>SPEICHERN</translation>
    </message>
</context>
<context>
    <name>LeagueStatsScreen</name>
    <message>
        <source>SKATER LEADERS</source>
        <translation>BESTE FELDSPIELER</translation>
    </message>
    <message>
        <source>GOALIE LEADERS</source>
        <translation>BESTE TORHÜTER</translation>
    </message>
    <message>
        <source>PLAYER STATS</source>
        <translation>SPIELERSTATISTIK</translation>
    </message>
    <message>
        <source>TEAM STATS</source>
        <translation>TEAMSTATISTIK</translation>
    </message>
    <message>
        <source>TEAM ATTENDANCE</source>
        <translation>ZUSCHAUER</translation>
    </message>
    <message>
        <source>GOALS</source>
        <translation>TORE</translation>
    </message>
    <message>
        <source>ASSISTS</source>
        <translation>VORLAGEN</translation>
    </message>
    <message>
        <source>POINTS</source>
        <translation>PUNKTE</translation>
    </message>
    <message>
        <source>SHOTS</source>
        <translation>SCHÜSSE</translation>
    </message>
    <message>
        <source>PLUS/MINUS</source>
        <translation>PLUS/MINUS</translation>
    </message>
    <message>
        <source>FACEOFF PCT</source>
        <translation>BULLYQUOTE</translation>
    </message>
    <message>
        <source>HITS</source>
        <translation>CHECKS</translation>
    </message>
    <message>
        <source>FIGHTS WON</source>
        <translation>GEWONNENE FIGHTS</translation>
    </message>
    <message>
        <source>SHOTS BLOCKED</source>
        <translation>GEBLOCKTE SCHÜSSE</translation>
    </message>
    <message>
        <source>PENALTY MINUTES</source>
        <translation>STRAFMINUTEN</translation>
    </message>
    <message>
        <source>POWERPLAY GOALS</source>
        <translation>ÜBERZAHLTORE</translation>
    </message>
    <message>
        <source>SHORTHANDED GOALS</source>
        <translation>UNTERZAHLTORE</translation>
    </message>
    <message>
        <source>Regular Season</source>
        <translation>Hauptrunde</translation>
    </message>
    <message>
        <source>Playoffs</source>
        <translation>Playoffs</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTER</translation>
    </message>
    <message>
        <source>Team Stats 1</source>
        <translation>Teamstatistik 1</translation>
    </message>
    <message>
        <source>Team Stats 2</source>
        <translation>Teamstatistik 2</translation>
    </message>
    <message>
        <source>Skater Stats 1</source>
        <translation>Feldspieler 1</translation>
    </message>
    <message>
        <source>Skater Stats 2</source>
        <translation>Feldspieler 2</translation>
    </message>
    <message>
        <source>Skater Stats 3</source>
        <translation>Feldspieler 3</translation>
    </message>
    <message>
        <source>Goalie Stats</source>
        <translation>Torhüterstatistik</translation>
    </message>
    <message>
        <source>WINS</source>
        <translation>SIEGE</translation>
    </message>
    <message>
        <source>LOSSES</source>
        <translation>NIEDERLAGEN</translation>
    </message>
    <message>
        <source>TIES / OT LOSSES</source>
        <translation>UNENTSCH. / N. V.</translation>
    </message>
    <message>
        <source>GOALS AGAINST</source>
        <translation>GEGENTORE</translation>
    </message>
    <message>
        <source>GOALS AGAINST AVR.</source>
        <translation>GEGENTORSCHNITT</translation>
    </message>
    <message>
        <source>SAVES</source>
        <translation>PARADEN</translation>
    </message>
    <message>
        <source>SAVE PCT.</source>
        <translation>FANGQUOTE</translation>
    </message>
    <message>
        <source>SHUTOUTS</source>
        <translation>ZU-NULL-SPIELE</translation>
    </message>
    <message>
        <source>GAMES PLAYED</source>
        <translation>SPIELE</translation>
    </message>
    <message>
        <source>TIME ON ICE</source>
        <translation>EISZEIT</translation>
    </message>
    <message>
        <source>P</source>
        <translation>Pl.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>FA</source>
        <translation>FA</translation>
    </message>
    <message>
        <source>Goalie</source>
        <translation>Torhüter</translation>
    </message>
    <message>
        <source>Left Defense</source>
        <translation>Linker Verteidiger</translation>
    </message>
    <message>
        <source>Right Defense</source>
        <translation>Rechter Verteidiger</translation>
    </message>
    <message>
        <source>Left Wing</source>
        <translation>Linker Flügel</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Right Wing</source>
        <translation>Rechter Flügel</translation>
    </message>
    <message>
        <source>Key Player</source>
        <translation>Schlüsselspieler</translation>
    </message>
    <message>
        <source>Core Player</source>
        <translation>Stammspieler</translation>
    </message>
    <message>
        <source>Normal Player</source>
        <translation>Normaler Spieler</translation>
    </message>
    <message>
        <source>Backup Player</source>
        <translation>Ergänzungsspieler</translation>
    </message>
    <message>
        <source>Top Prospect</source>
        <translation>Top-Talent</translation>
    </message>
    <message>
        <source>Decent Young Player</source>
        <translation>Ordentlicher Nachwuchsspieler</translation>
    </message>
    <message>
        <source>Not Needed</source>
        <translation>Nicht benötigt</translation>
    </message>
    <message>
        <source>Remove From Trade Block</source>
        <translation>Vom Transfermarkt nehmen</translation>
    </message>
    <message>
        <source>Place On Trade Block</source>
        <translation>Auf den Transfermarkt setzen</translation>
    </message>
    <message>
        <source>Offer New Contract</source>
        <translation>Neuen Vertrag anbieten</translation>
    </message>
    <message>
        <source>Change Team Role</source>
        <translation>Rolle im Team ändern</translation>
    </message>
    <message>
        <source>Change Position</source>
        <translation>Position ändern</translation>
    </message>
    <message>
        <source>Set Training</source>
        <translation>Training festlegen</translation>
    </message>
    <message>
        <source>Appoint Captain</source>
        <translation>Zum Kapitän ernennen</translation>
    </message>
    <message>
        <source>Appoint Assistant 1</source>
        <translation>Zum 1. Assistenzkapitän ernennen</translation>
    </message>
    <message>
        <source>Appoint Assistant 2</source>
        <translation>Zum 2. Assistenzkapitän ernennen</translation>
    </message>
    <message>
        <source>Assign Scout</source>
        <translation>Scout einsetzen</translation>
    </message>
    <message>
        <source>Assign %1</source>
        <translation>%1 einsetzen</translation>
    </message>
    <message>
        <source>Trade Offer</source>
        <translation>Tauschangebot</translation>
    </message>
    <message>
        <source>Transfer Offer</source>
        <translation>Transferangebot</translation>
    </message>
    <message>
        <source>Remove From Shortlist</source>
        <translation>Von Beobachtungsliste nehmen</translation>
    </message>
    <message>
        <source>Add To Shortlist</source>
        <translation>Auf Beobachtungsliste</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>This player has already been heavily scouted.</source>
        <translation>Dieser Spieler wurde bereits ausgiebig gescoutet.</translation>
    </message>
    <message>
        <source>Too many Foreigners on the Active Roster.</source>
        <translation>Zu viele Ausländer im aktiven Kader.</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>TEAM</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>Sp</translation>
    </message>
    <message>
        <source>G</source>
        <translation>T</translation>
    </message>
    <message>
        <source>G/G</source>
        <translation>T/Sp</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A/G</source>
        <translation>A/Sp</translation>
    </message>
    <message>
        <source>S</source>
        <translation>Sch</translation>
    </message>
    <message>
        <source>S/G</source>
        <translation>Sch/Sp</translation>
    </message>
    <message>
        <source>SM</source>
        <translation>SchD</translation>
    </message>
    <message>
        <source>SM/G</source>
        <translation>SchD/Sp</translation>
    </message>
    <message>
        <source>SB</source>
        <translation>Blk</translation>
    </message>
    <message>
        <source>SB/G</source>
        <translation>Blk/Sp</translation>
    </message>
    <message>
        <source>H</source>
        <translation>Ch</translation>
    </message>
    <message>
        <source>FO</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>FO/G</source>
        <translation>Bul/Sp</translation>
    </message>
    <message>
        <source>TkA</source>
        <translation>ScG</translation>
    </message>
    <message>
        <source>GvA</source>
        <translation>ScV</translation>
    </message>
    <message>
        <source>InD</source>
        <translation>Verl</translation>
    </message>
    <message>
        <source>PEN</source>
        <translation>STR</translation>
    </message>
    <message>
        <source>PEN/G</source>
        <translation>STR/Sp</translation>
    </message>
    <message>
        <source>PPG</source>
        <translation>ÜZT</translation>
    </message>
    <message>
        <source>SHG</source>
        <translation>UZT</translation>
    </message>
    <message>
        <source>SH GA</source>
        <translation>UZ GT</translation>
    </message>
    <message>
        <source>PP GA</source>
        <translation>ÜZ GT</translation>
    </message>
    <message>
        <source>PP Ch</source>
        <translation>ÜZ Ch</translation>
    </message>
    <message>
        <source>SH Ch</source>
        <translation>UZ Ch</translation>
    </message>
    <message>
        <source>PP%</source>
        <translation>ÜZ%</translation>
    </message>
    <message>
        <source>SH%</source>
        <translation>UZ%</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Home Total</source>
        <translation>Heim gesamt</translation>
    </message>
    <message>
        <source>Away Total</source>
        <translation>Auswärts gesamt</translation>
    </message>
    <message>
        <source>Home Avg</source>
        <translation>Heim Schnitt</translation>
    </message>
    <message>
        <source>Away Avg</source>
        <translation>Auswärts Schnitt</translation>
    </message>
    <message>
        <source>Sellouts Home</source>
        <translation>Ausverkauft heim</translation>
    </message>
    <message>
        <source>Sellouts Away</source>
        <translation>Ausverkauft auswärts</translation>
    </message>
    <message>
        <source>Capacity Use %</source>
        <translation>Auslastung %</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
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
        <translation>VERFÜGBARE BERICHTE</translation>
    </message>
    <message>
        <source>The Hockey News Network has filed no report on the %1 yet. Its season preview comes two days before the first game, its players&apos; poll at the turn of the year and its draft rankings before the draft.</source>
        <translation>Das Hockey News Network hat noch keinen Bericht über die %1 veröffentlicht. Die Saisonvorschau erscheint zwei Tage vor dem ersten Spiel, die Spielerumfrage zum Jahreswechsel und die Draft-Rangliste vor dem Draft.</translation>
    </message>
</context>
<context>
    <name>LeaveGameDialog</name>
    <message>
        <source>Save the Game?</source>
        <translation>Spiel speichern?</translation>
    </message>
    <message>
        <source>Days were played in &quot;%1&quot; since it was last saved.</source>
        <translation>In „%1“ wurden seit dem letzten Speichern Tage gespielt.</translation>
    </message>
    <message>
        <source>Save it before you %1?</source>
        <translation>Vorher speichern, bevor du %1?</translation>
    </message>
    <message>
        <source>DON&apos;T SAVE</source>
        <translation>NICHT SPEICHERN</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SPEICHERN</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
</context>
<context>
    <name>LineupScreen</name>
    <message>
        <source>Scratch Player</source>
        <translation>Aus dem Aufgebot nehmen</translation>
    </message>
    <message>
        <source>Dress Player</source>
        <translation>Ins Aufgebot nehmen</translation>
    </message>
    <message>
        <source>ROSTER</source>
        <translation>KADER</translation>
    </message>
    <message>
        <source>LINEUP</source>
        <translation>REIHEN</translation>
    </message>
    <message>
        <source>TACTICS</source>
        <translation>TAKTIK</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Offense Stats</source>
        <translation>Offensivstatistik</translation>
    </message>
    <message>
        <source>Defense Stats</source>
        <translation>Defensivstatistik</translation>
    </message>
    <message>
        <source>Goalie Stats</source>
        <translation>Torhüterstatistik</translation>
    </message>
    <message>
        <source>Clear Lines</source>
        <translation>Reihen leeren</translation>
    </message>
    <message>
        <source>Ask Assistant</source>
        <translation>Assistenten fragen</translation>
    </message>
    <message>
        <source>AI Setup Organization</source>
        <translation>KI stellt Organisation auf</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>Not possible to assign a skater.</source>
        <translation>Kein Feldspieler einsetzbar.</translation>
    </message>
    <message>
        <source>Setup Organization</source>
        <translation>Organisation einrichten</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>AKTION</translation>
    </message>
    <message>
        <source>DRESSED LIST</source>
        <translation>AUFGEBOT</translation>
    </message>
    <message>
        <source>EVEN STRENGTH</source>
        <translation>GLEICHZAHL</translation>
    </message>
    <message>
        <source>GOALIES</source>
        <translation>TORHÜTER</translation>
    </message>
    <message>
        <source>POWER PLAY 5 ON 4</source>
        <translation>ÜBERZAHL 5 GEGEN 4</translation>
    </message>
    <message>
        <source>EXTRA ATTACKERS</source>
        <translation>ZUS. ANGREIFER</translation>
    </message>
    <message>
        <source>POWER PLAY 5 ON 3</source>
        <translation>ÜBERZAHL 5 GEGEN 3</translation>
    </message>
    <message>
        <source>SHOOTOUT SPOTS</source>
        <translation>PENALTYSCHÜTZEN</translation>
    </message>
    <message>
        <source>4 ON 4</source>
        <translation>4 GEGEN 4</translation>
    </message>
    <message>
        <source>PENALTY KILL 4 ON 5</source>
        <translation>UNTERZAHL 4 GEGEN 5</translation>
    </message>
    <message>
        <source>PENALTY KILL 3 ON 5</source>
        <translation>UNTERZAHL 3 GEGEN 5</translation>
    </message>
    <message>
        <source>No Assistant Coach available!</source>
        <translation>Kein Co-Trainer verfügbar!</translation>
    </message>
    <message>
        <source>Not enough players to create lineup!</source>
        <translation>Nicht genug Spieler für eine Aufstellung!</translation>
    </message>
    <message>
        <source>Not enough players dressed!</source>
        <translation>Nicht genug Spieler im Aufgebot!</translation>
    </message>
</context>
<context>
    <name>LoadGameDialog</name>
    <message>
        <source>DELETE</source>
        <translation>LÖSCHEN</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>League</source>
        <translation>Liga</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Delete Game</source>
        <translation>Spiel löschen</translation>
    </message>
    <message>
        <source>There is no saved game to delete.</source>
        <translation>Es gibt kein gespeichertes Spiel zum Löschen.</translation>
    </message>
    <message>
        <source>Choose the saved game to delete first.</source>
        <translation>Wähle zuerst das Spiel, das gelöscht werden soll.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>This saved game cannot be deleted.</source>
        <translation>Dieses gespeicherte Spiel kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>(damaged) %1</source>
        <translation>(beschädigt) %1</translation>
    </message>
</context>
<context>
    <name>LoadQuickstartDialog</name>
    <message>
        <source>Select a Quickstart Game</source>
        <translation>Schnellstartspiel wählen</translation>
    </message>
    <message>
        <source>Enter Name for the Game</source>
        <translation>Namen für das Spiel eingeben</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Description of the selected Quickstart Game</source>
        <translation>Beschreibung des gewählten Schnellstartspiels</translation>
    </message>
</context>
<context>
    <name>ManagerMenuDialog</name>
    <message>
        <source>MANAGER MENU</source>
        <translation>MANAGER-MENÜ</translation>
    </message>
    <message>
        <source>BASICS</source>
        <translation>GRUNDLAGEN</translation>
    </message>
    <message>
        <source>Manager Home Screen</source>
        <translation>Manager-Startseite</translation>
    </message>
    <message>
        <source>Manager Options</source>
        <translation>Manager-Optionen</translation>
    </message>
    <message>
        <source>News / Mail</source>
        <translation>Nachrichten / Post</translation>
    </message>
    <message>
        <source>YOUR JOB</source>
        <translation>DEIN POSTEN</translation>
    </message>
    <message>
        <source>Owner Confidence</source>
        <translation>Vertrauen des Besitzers</translation>
    </message>
    <message>
        <source>%1 Home Screen</source>
        <translation>%1 Startseite</translation>
    </message>
    <message>
        <source>Available Jobs</source>
        <translation>Offene Stellen</translation>
    </message>
    <message>
        <source>Resign from Team</source>
        <translation>Vom Team zurücktreten</translation>
    </message>
    <message>
        <source>INFO &amp; TOOLS</source>
        <translation>INFO &amp; WERKZEUGE</translation>
    </message>
    <message>
        <source>Hall Of Fame</source>
        <translation>Ruhmeshalle</translation>
    </message>
    <message>
        <source>Explore Game World</source>
        <translation>Spielwelt erkunden</translation>
    </message>
</context>
<context>
    <name>ManagerNewsScreen</name>
    <message>
        <source>The offer can be answered from tomorrow</source>
        <translation>Auf das Angebot kannst du ab morgen antworten</translation>
    </message>
    <message>
        <source>This message leaves you nothing to answer</source>
        <translation>Auf diese Nachricht gibt es nichts zu antworten</translation>
    </message>
    <message>
        <source>MICROBLOG</source>
        <translation>MICROBLOG</translation>
    </message>
    <message>
        <source>Tell your followers about your club: link your microblog account once in the browser, then post a status.</source>
        <translation>Erzähl deinen Followern von deinem Club: verknüpfe dein Microblog-Konto einmal im Browser und poste dann einen Status.</translation>
    </message>
    <message>
        <source>Post on Microblog</source>
        <translation>Im Microblog posten</translation>
    </message>
    <message>
        <source>NEWS SUBSCRIPTION SETTINGS</source>
        <translation>NACHRICHTEN-ABONNEMENTS</translation>
    </message>
    <message>
        <source>Subscribe to:</source>
        <translation>Abonnieren:</translation>
    </message>
    <message>
        <source>Subscriptions include:</source>
        <translation>Abonnements umfassen:</translation>
    </message>
    <message>
        <source>Match Offer</source>
        <translation>Gleichziehen</translation>
    </message>
    <message>
        <source>Don&apos;t Match Offer</source>
        <translation>Nicht gleichziehen</translation>
    </message>
    <message>
        <source>Negotiate Offer</source>
        <translation>Angebot verhandeln</translation>
    </message>
    <message>
        <source>Reject Offer</source>
        <translation>Angebot ablehnen</translation>
    </message>
    <message>
        <source>New Assignment</source>
        <translation>Neuer Auftrag</translation>
    </message>
    <message>
        <source>Pay Compensation</source>
        <translation>Abfindung zahlen</translation>
    </message>
    <message>
        <source>Withdraw Offer</source>
        <translation>Angebot zurückziehen</translation>
    </message>
    <message>
        <source>Complete Trade</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>Finalize Offer</source>
        <translation>Angebot abschließen</translation>
    </message>
    <message>
        <source>Reject Trade</source>
        <translation>Trade ablehnen</translation>
    </message>
    <message>
        <source>Discuss Trade</source>
        <translation>Trade besprechen</translation>
    </message>
    <message>
        <source>Discuss Trade Again</source>
        <translation>Trade erneut besprechen</translation>
    </message>
    <message>
        <source>General league news</source>
        <translation>Allgemeine Liganews</translation>
    </message>
    <message>
        <source>Trade &amp; transactions</source>
        <translation>Trades &amp; Transaktionen</translation>
    </message>
    <message>
        <source>Contract news</source>
        <translation>Vertragsnews</translation>
    </message>
    <message>
        <source>ZEV news stories</source>
        <translation>Reportagen des News Network</translation>
    </message>
    <message>
        <source>Game performances</source>
        <translation>Leistungen im Spiel</translation>
    </message>
    <message>
        <source>Special accomplishments</source>
        <translation>Besondere Leistungen</translation>
    </message>
    <message>
        <source>Major awards</source>
        <translation>Große Auszeichnungen</translation>
    </message>
    <message>
        <source>Minor awards</source>
        <translation>Kleine Auszeichnungen</translation>
    </message>
    <message>
        <source>Injury news</source>
        <translation>Verletzungsnews</translation>
    </message>
    <message>
        <source>News involving shortlisted players</source>
        <translation>News zu beobachteten Spielern</translation>
    </message>
    <message>
        <source>No news, only personal messages</source>
        <translation>Keine Meldungen, nur persönliche Nachrichten</translation>
    </message>
    <message>
        <source>News from your team only</source>
        <translation>Nur Meldungen deines Teams</translation>
    </message>
    <message>
        <source>News from your entire organization</source>
        <translation>Meldungen aus deiner ganzen Organisation</translation>
    </message>
    <message>
        <source>News from your league</source>
        <translation>Meldungen aus deiner Liga</translation>
    </message>
    <message>
        <source>News from your league &amp; organization</source>
        <translation>Meldungen aus Liga &amp; Organisation</translation>
    </message>
    <message>
        <source>News from the entire world</source>
        <translation>Meldungen aus der ganzen Welt</translation>
    </message>
</context>
<context>
    <name>ManagerOptionsScreen</name>
    <message>
        <source>Setting Lineups</source>
        <translation>Aufstellungen</translation>
    </message>
    <message>
        <source>Setting Tactics</source>
        <translation>Taktik</translation>
    </message>
    <message>
        <source>Roster Moves (Demotions, Promotions etc)</source>
        <translation>Kaderbewegungen (Farmteam, Berufungen usw.)</translation>
    </message>
    <message>
        <source>Transactions (Signing, Releasing Players etc)</source>
        <translation>Transaktionen (Verpflichten, Entlassen usw.)</translation>
    </message>
    <message>
        <source>Initiate and react to trades</source>
        <translation>Trades anbieten und beantworten</translation>
    </message>
    <message>
        <source>Draft Players</source>
        <translation>Spieler draften</translation>
    </message>
    <message>
        <source>Scouting</source>
        <translation>Scouting</translation>
    </message>
    <message>
        <source>Setting Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>When a player is injured:</source>
        <translation>Wenn sich ein Spieler verletzt:</translation>
    </message>
    <message>
        <source>When a player suffers a DTD injury:</source>
        <translation>Bei einer Day-to-Day-Verletzung:</translation>
    </message>
    <message>
        <source>When a player is eligible to come off the DL</source>
        <translation>Wenn ein Spieler von der Verletztenliste zurückkehren kann</translation>
    </message>
    <message>
        <source>When you receive a personal message</source>
        <translation>Wenn du eine persönliche Nachricht erhältst</translation>
    </message>
    <message>
        <source>When you receive a trade proposal</source>
        <translation>Wenn du ein Tradeangebot erhältst</translation>
    </message>
    <message>
        <source>SET TEAM CONTROL TO HUMAN</source>
        <translation>TEAM SELBST FÜHREN</translation>
    </message>
    <message>
        <source>SET TEAM CONTROL TO ASSISTANT</source>
        <translation>TEAM AN ASSISTENTEN ABGEBEN</translation>
    </message>
    <message>
        <source>PROFILE</source>
        <translation>PROFIL</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Spitzname</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationalität</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Use password for login</source>
        <translation>Anmeldung mit Passwort</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Current Team</source>
        <translation>Aktuelles Team</translation>
    </message>
    <message>
        <source>Play Mode</source>
        <translation>Spielmodus</translation>
    </message>
    <message>
        <source>Commissioner Mode</source>
        <translation>Kommissar-Modus</translation>
    </message>
    <message>
        <source>NEWS SUBSCRIPTION SETTINGS</source>
        <translation>NACHRICHTEN-ABONNEMENTS</translation>
    </message>
    <message>
        <source>Subscribe to:</source>
        <translation>Abonnieren:</translation>
    </message>
    <message>
        <source>Subscriptions include:</source>
        <translation>Abonnements umfassen:</translation>
    </message>
    <message>
        <source>EXIT AUTO-PLAY...</source>
        <translation>AUTOPLAY BEENDEN …</translation>
    </message>
    <message>
        <source>TEAM CONTROL SETTINGS</source>
        <translation>TEAMFÜHRUNG</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Unemployed</source>
        <translation>Ohne Job</translation>
    </message>
    <message>
        <source>The passwords differ: the old one stays</source>
        <translation>Die Passwörter stimmen nicht überein: das alte bleibt</translation>
    </message>
    <message>
        <source>Type a password twice to log in with it</source>
        <translation>Gib das Passwort zweimal ein, um dich damit anzumelden</translation>
    </message>
    <message>
        <source>AT THE NEW SEASON</source>
        <translation>ZUR NEUEN SAISON</translation>
    </message>
    <message>
        <source>Keep my players on the Trade List</source>
        <translation>Meine Spieler auf der Tauschliste lassen</translation>
    </message>
    <message>
        <source>Keep my Protected List as I set it</source>
        <translation>Meine Schutzliste so lassen, wie ich sie gesetzt habe</translation>
    </message>
    <message>
        <source>No Injury Limit</source>
        <translation>Keine Verletzungsgrenze</translation>
    </message>
    <message>
        <source>Out for at least 3 days</source>
        <translation>Ausfall mind. 3 Tage</translation>
    </message>
    <message>
        <source>Out for at least 5 days</source>
        <translation>Ausfall mind. 5 Tage</translation>
    </message>
    <message>
        <source>Out for at least 1 week</source>
        <translation>Ausfall mind. 1 Woche</translation>
    </message>
    <message>
        <source>Out for at least 2 weeks</source>
        <translation>Ausfall mind. 2 Wochen</translation>
    </message>
    <message>
        <source>Out for at least 3 weeks</source>
        <translation>Ausfall mind. 3 Wochen</translation>
    </message>
    <message>
        <source>Out for at least 1 month</source>
        <translation>Ausfall mind. 1 Monat</translation>
    </message>
    <message>
        <source>Out 2 months or more</source>
        <translation>Ausfall 2 Monate oder mehr</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Keine Grenze</translation>
    </message>
    <message>
        <source>Min. 5% performance drop</source>
        <translation>Min. 5 % Leistungsabfall</translation>
    </message>
    <message>
        <source>Min. 10% performance drop</source>
        <translation>Min. 10 % Leistungsabfall</translation>
    </message>
    <message>
        <source>Min. 15% performance drop</source>
        <translation>Min. 15 % Leistungsabfall</translation>
    </message>
    <message>
        <source>Min. 20% performance drop</source>
        <translation>Min. 20 % Leistungsabfall</translation>
    </message>
    <message>
        <source>Min. 25% performance drop</source>
        <translation>Min. 25 % Leistungsabfall</translation>
    </message>
    <message>
        <source>30% or more performance drop</source>
        <translation>30 % oder mehr Leistungsabfall</translation>
    </message>
</context>
<context>
    <name>ManagerScreenFrame</name>
    <message>
        <source>MANAGER HOME</source>
        <translation>MANAGER</translation>
    </message>
    <message>
        <source>MANAGER OPTIONS</source>
        <translation>MANAGER-OPTIONEN</translation>
    </message>
    <message>
        <source>MANAGER NEWS</source>
        <translation>MANAGER-POST</translation>
    </message>
    <message>
        <source>AVAILABLE JOBS</source>
        <translation>OFFENE STELLEN</translation>
    </message>
</context>
<context>
    <name>MarketListScreen</name>
    <message>
        <source>Offer Contract</source>
        <translation>Vertrag anbieten</translation>
    </message>
    <message>
        <source>Trade Offer</source>
        <translation>Tauschangebot</translation>
    </message>
    <message>
        <source>Transfer Offer</source>
        <translation>Transferangebot</translation>
    </message>
    <message>
        <source>Add To Shortlist</source>
        <translation>Auf Beobachtungsliste</translation>
    </message>
    <message>
        <source>Remove From Shortlist</source>
        <translation>Von Beobachtungsliste nehmen</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>Too many Foreigners on the Active Roster.</source>
        <translation>Zu viele Ausländer im aktiven Kader.</translation>
    </message>
    <message>
        <source>FREE AGENTS CENTER</source>
        <translation>FREE-AGENT-ZENTRUM</translation>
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
        <translation>MEILENSTEIN SPIELE</translation>
    </message>
    <message>
        <source>MILESTONE GOALS</source>
        <translation>MEILENSTEIN TORE</translation>
    </message>
    <message>
        <source>MILESTONE ASSISTS</source>
        <translation>MEILENSTEIN VORLAGEN</translation>
    </message>
    <message>
        <source>MILESTONE POINTS</source>
        <translation>MEILENSTEIN PUNKTE</translation>
    </message>
    <message>
        <source>MILESTONE WINS</source>
        <translation>MEILENSTEIN SIEGE</translation>
    </message>
    <message>
        <source>MILESTONE SHUTOUTS</source>
        <translation>MEILENSTEIN SHUTOUTS</translation>
    </message>
    <message>
        <source>MILESTONE SAVES</source>
        <translation>MEILENSTEIN PARADEN</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>SPIELER</translation>
    </message>
    <message>
        <source>AGE</source>
        <translation>ALTER</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>TEAM</translation>
    </message>
    <message>
        <source>MILESTONE</source>
        <translation>MEILENSTEIN</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>AKTUELL</translation>
    </message>
    <message>
        <source>NEEDS</source>
        <translation>FEHLEN</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>No goalie of the %1 is close to a milestone yet. A goalie shows here once his wins, shutouts or games come within reach of the next milestone.</source>
        <translation>Noch kein Torhüter der %1 steht kurz vor einem Meilenstein. Ein Torhüter erscheint hier, sobald seine Siege, Shutouts oder Spiele den nächsten Meilenstein in Reichweite bringen.</translation>
    </message>
    <message>
        <source>No skater of the %1 is close to a milestone yet. A skater shows here once his goals, assists, points or games come within reach of the next milestone.</source>
        <translation>Noch kein Feldspieler der %1 steht kurz vor einem Meilenstein. Ein Spieler erscheint hier, sobald seine Tore, Vorlagen, Punkte oder Spiele den nächsten Meilenstein in Reichweite bringen.</translation>
    </message>
    <message>
        <source>league</source>
        <translation>Liga</translation>
    </message>
</context>
<context>
    <name>NewGameFolder</name>
    <message>
        <source>Could not create graphics folder!</source>
        <translation>Der Grafikordner konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Could not create logo_teams folder!</source>
        <translation>Der Ordner logo_teams konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Could not create logo_leagues folder!</source>
        <translation>Der Ordner logo_leagues konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Could not create player_pics folder!</source>
        <translation>Der Ordner player_pics konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Could not create personnel_pics folder!</source>
        <translation>Der Ordner personnel_pics konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <source>This game name already exists!</source>
        <translation>Dieser Spielname existiert bereits!</translation>
    </message>
    <message>
        <source>Could not create game folder!</source>
        <translation>Der Ordner des Spielstands konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Copy Files ...</source>
        <translation>Dateien werden kopiert …</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>From a long-term perspective, %1 is very unhappy about your work as General Manager of the %2. You better start winning or you have to find a new job.</source>
        <translation>Langfristig gesehen ist %1 sehr unzufrieden mit deiner Arbeit als Sportdirektor der %2. Du solltest schleunigst anfangen zu gewinnen, sonst musst du dir einen neuen Job suchen.</translation>
    </message>
    <message>
        <source>From a long-term perspective, %1 is unhappy about your work as General Manager of the %2. You have to get the team back on track very soon.</source>
        <translation>Langfristig gesehen ist %1 unzufrieden mit deiner Arbeit als Sportdirektor der %2. Du musst das Team sehr bald wieder in die Spur bringen.</translation>
    </message>
    <message>
        <source>From a long-term perspective, %1 is concerned about your work as General Manager of the %2. You have to make the necessary changes to get back on track.</source>
        <translation>Langfristig gesehen ist %1 besorgt über deine Arbeit als Sportdirektor der %2. Du musst die nötigen Änderungen vornehmen, um wieder in die Spur zu kommen.</translation>
    </message>
    <message>
        <source>From a long-term perspective, %1 is satisfied with your work as General Manager of the %2 and he looks forward to a promising future.</source>
        <translation>Langfristig gesehen ist %1 zufrieden mit deiner Arbeit als Sportdirektor der %2 und freut sich auf eine vielversprechende Zukunft.</translation>
    </message>
    <message>
        <source>From a long-term perspective, %1 is happy with your work as General Manager of the %2 and he looks forward to a successful future.</source>
        <translation>Langfristig gesehen ist %1 glücklich mit deiner Arbeit als Sportdirektor der %2 und freut sich auf eine erfolgreiche Zukunft.</translation>
    </message>
    <message>
        <source>From a long-term perspective, %1 is very happy with your work as General Manager of the %2 and he looks forward to a successful future.</source>
        <translation>Langfristig gesehen ist %1 sehr glücklich mit deiner Arbeit als Sportdirektor der %2 und freut sich auf eine erfolgreiche Zukunft.</translation>
    </message>
    <message>
        <source>Despite the good current performance of the team, in general %1 is very unhappy about your work as General Manager of the %2. You have to sustain the good work of this season.</source>
        <translation>Trotz der guten Form des Teams ist %1 insgesamt sehr unzufrieden mit deiner Arbeit als Sportdirektor der %2. Du musst die gute Arbeit dieser Saison fortsetzen.</translation>
    </message>
    <message>
        <source>Despite the good current performance of the team, in general %1 is unhappy about your work as General Manager of the %2. You have to continue the good work of this season.</source>
        <translation>Trotz der guten Form des Teams ist %1 insgesamt unzufrieden mit deiner Arbeit als Sportdirektor der %2. Du musst die gute Arbeit dieser Saison fortsetzen.</translation>
    </message>
    <message>
        <source>Despite the good current performance of the team, in general %1 is concerned about your work as General Manager of the %2. You have to sustain the good work of this season.</source>
        <translation>Trotz der guten Form des Teams ist %1 insgesamt besorgt über deine Arbeit als Sportdirektor der %2. Du musst die gute Arbeit dieser Saison fortsetzen.</translation>
    </message>
    <message>
        <source>Despite the bad performance in this season, in general, %1 is satisfied with your work as General Manager of the %2 and he thinks that you are able to bring the team back on track.</source>
        <translation>Trotz der schwachen Saison ist %1 insgesamt zufrieden mit deiner Arbeit als Sportdirektor der %2 und traut dir zu, das Team wieder in die Spur zu bringen.</translation>
    </message>
    <message>
        <source>Despite the bad performance in this season, in general, %1 is happy with your work as General Manager of the %2 and he is sure that you are able to bring the team back on track.</source>
        <translation>Trotz der schwachen Saison ist %1 insgesamt glücklich mit deiner Arbeit als Sportdirektor der %2 und ist sicher, dass du das Team wieder in die Spur bringst.</translation>
    </message>
    <message>
        <source>Despite the bad performance in this season, in general, %1 is very happy with your work as General Manager of the %2 and he is sure that you will lead the team to a successful future.</source>
        <translation>Trotz der schwachen Saison ist %1 insgesamt sehr glücklich mit deiner Arbeit als Sportdirektor der %2 und ist sicher, dass du das Team in eine erfolgreiche Zukunft führst.</translation>
    </message>
    <message>
        <source>%1 thinks that this season is successful so far and the team plays very well.</source>
        <translation>%1 findet, dass die Saison bisher erfolgreich läuft und das Team sehr gut spielt.</translation>
    </message>
    <message>
        <source>%1 thinks that this season is a great success so far and the team is in outstanding shape.</source>
        <translation>%1 findet, dass die Saison bisher ein großer Erfolg ist und das Team in herausragender Verfassung ist.</translation>
    </message>
    <message>
        <source>%1 thinks that this season has proceeded very promisingly so far, the team plays much better than expected.</source>
        <translation>%1 findet, dass die Saison bisher sehr vielversprechend verläuft; das Team spielt viel besser als erwartet.</translation>
    </message>
    <message>
        <source>%1 thinks that this season has proceeded promisingly so far and you should continue with your good work.</source>
        <translation>%1 findet, dass die Saison bisher vielversprechend verläuft, und du solltest deine gute Arbeit fortsetzen.</translation>
    </message>
    <message>
        <source>%1 thinks that this season has proceeded quite promising so far, the team appears to be in decent shape.</source>
        <translation>%1 findet, dass die Saison bisher recht vielversprechend verläuft; das Team wirkt in ordentlicher Verfassung.</translation>
    </message>
    <message>
        <source>%1 thinks that this season has proceeded promisingly so far, the team appears to be in good shape.</source>
        <translation>%1 findet, dass die Saison bisher vielversprechend verläuft; das Team wirkt in guter Verfassung.</translation>
    </message>
    <message>
        <source>%1 thinks that this season has progressed decently so far</source>
        <translation>%1 findet, dass die Saison bisher ordentlich verläuft</translation>
    </message>
    <message>
        <source>%1 thinks that this season has been disappointing so far. The performance of the team needs to improve significanty.</source>
        <translation>%1 findet die Saison bisher enttäuschend. Die Leistung des Teams muss deutlich besser werden.</translation>
    </message>
    <message>
        <source>%1 thinks that this season is very disappointing so far, you really need to improve the team in order to achieve our goal.</source>
        <translation>%1 findet die Saison bisher sehr enttäuschend; du musst das Team unbedingt verbessern, um unser Ziel zu erreichen.</translation>
    </message>
    <message>
        <source>%1 thinks that this season is disappointing so far, you really need to improve the team.</source>
        <translation>%1 findet die Saison bisher enttäuschend; du musst das Team unbedingt verbessern.</translation>
    </message>
    <message>
        <source>%1 thinks that this season is a complete failure so far, you really need to improve the team significanty.</source>
        <translation>%1 hält die Saison bisher für einen kompletten Reinfall; du musst das Team deutlich verbessern.</translation>
    </message>
    <message>
        <source>In the last few weeks, the team plays very well and it would be great to maintain this excellent performance.</source>
        <translation>In den letzten Wochen spielt das Team sehr gut, und es wäre großartig, diese hervorragende Form zu halten.</translation>
    </message>
    <message>
        <source> Your record in the last month is %1.</source>
        <translation> Deine Bilanz im letzten Monat: %1.</translation>
    </message>
    <message>
        <source>In the last few weeks, the team plays good but you need to ensure that the team remains successful.</source>
        <translation>In den letzten Wochen spielt das Team gut, aber du musst dafür sorgen, dass es erfolgreich bleibt.</translation>
    </message>
    <message>
        <source> In the last month your record dropped to %1.</source>
        <translation> Im letzten Monat ist deine Bilanz auf %1 gefallen.</translation>
    </message>
    <message>
        <source>In the last few weeks, the team plays promisingly and the team needs to build on this performance.</source>
        <translation>In den letzten Wochen spielt das Team vielversprechend und muss darauf aufbauen.</translation>
    </message>
    <message>
        <source> Your record in the last month has improved to %1.</source>
        <translation> Im letzten Monat hat sich deine Bilanz auf %1 verbessert.</translation>
    </message>
    <message>
        <source>However, the team plays worse in the last few weeks, the performance has to improve.</source>
        <translation>Allerdings spielt das Team in den letzten Wochen schlechter; die Leistung muss besser werden.</translation>
    </message>
    <message>
        <source> Your record in the last month has dropped to %1.</source>
        <translation> Im letzten Monat ist deine Bilanz auf %1 gefallen.</translation>
    </message>
    <message>
        <source>In the last few weeks the team plays decently and is on the right track.</source>
        <translation>In den letzten Wochen spielt das Team ordentlich und ist auf dem richtigen Weg.</translation>
    </message>
    <message>
        <source>In the last few weeks the team plays decently, but the team needs to improve even further.</source>
        <translation>In den letzten Wochen spielt das Team ordentlich, muss sich aber noch weiter steigern.</translation>
    </message>
    <message>
        <source> The record in the last month is %1.</source>
        <translation> Die Bilanz im letzten Monat: %1.</translation>
    </message>
    <message>
        <source>In the last few weeks, the team has been slightly better, but the performance needs to improve significanty.</source>
        <translation>In den letzten Wochen war das Team etwas besser, aber die Leistung muss deutlich besser werden.</translation>
    </message>
    <message>
        <source>However, the team has not been very successful in the last few weeks, the performance of the team needs to improve again.</source>
        <translation>Allerdings war das Team in den letzten Wochen nicht sehr erfolgreich; die Leistung muss wieder besser werden.</translation>
    </message>
    <message>
        <source> Your record in the last month is only %1.</source>
        <translation> Deine Bilanz im letzten Monat ist nur %1.</translation>
    </message>
    <message>
        <source>However, the team has not been successful in the last few weeks, the performance needs to improve significanty.</source>
        <translation>Allerdings war das Team in den letzten Wochen nicht erfolgreich; die Leistung muss deutlich besser werden.</translation>
    </message>
    <message>
        <source>The team shows a very bad performance in the last few weeks, you must change this urgently.</source>
        <translation>Das Team zeigt in den letzten Wochen eine sehr schwache Leistung; das musst du dringend ändern.</translation>
    </message>
    <message>
        <source>However, the team shows a very bad performance in the last few weeks, you must change this urgently.</source>
        <translation>Allerdings zeigt das Team in den letzten Wochen eine sehr schwache Leistung; das musst du dringend ändern.</translation>
    </message>
    <message>
        <source>  but you did not reach this objective. This was a rather decent season, the performance of the team was not bad but it has far too rarely reached his potential.</source>
        <translation>, aber du hast dieses Ziel nicht erreicht. Es war eine ordentliche Saison, die Leistung der Mannschaft war nicht schlecht, doch sie hat ihr Potenzial viel zu selten abgerufen.</translation>
    </message>
    <message>
        <source>. You have not only achieved this objective but also made significant progress and developt a great team. This was a brilliant season.</source>
        <translation>. Du hast dieses Ziel nicht nur erreicht, sondern auch große Fortschritte gemacht und eine starke Mannschaft aufgebaut. Es war eine glänzende Saison.</translation>
    </message>
    <message>
        <source>  but you did not reach this objective. This was a rather disappointing season, the team has not reached his potential.</source>
        <translation>, aber du hast dieses Ziel nicht erreicht. Es war eine eher enttäuschende Saison, die Mannschaft hat ihr Potenzial nicht ausgeschöpft.</translation>
    </message>
    <message>
        <source> and the team has shown a really decent performance. This was a promising season, the team has made significant progres.</source>
        <translation> und die Mannschaft hat eine wirklich ordentliche Leistung gezeigt. Es war eine vielversprechende Saison, die Mannschaft hat deutliche Fortschritte gemacht.</translation>
    </message>
    <message>
        <source> and the team has shown a really good performance. This was a promising season, the team has made significant progres.</source>
        <translation> und die Mannschaft hat eine wirklich gute Leistung gezeigt. Es war eine vielversprechende Saison, die Mannschaft hat deutliche Fortschritte gemacht.</translation>
    </message>
    <message>
        <source>. You have achieved this objective, the team has made significant progress in the last season. This was a very promising season.</source>
        <translation>. Du hast dieses Ziel erreicht, die Mannschaft hat in der letzten Saison deutliche Fortschritte gemacht. Es war eine sehr vielversprechende Saison.</translation>
    </message>
    <message>
        <source> but you did not reach this objective, the performance of the team was inadequate and this was a disappointing season.</source>
        <translation>, aber du hast dieses Ziel nicht erreicht, die Leistung der Mannschaft war ungenügend und es war eine enttäuschende Saison.</translation>
    </message>
    <message>
        <source> and the team has shown a decent performance. This was a quite promising season but you still have to improve the team.</source>
        <translation> und die Mannschaft hat eine ordentliche Leistung gezeigt. Es war eine recht vielversprechende Saison, aber du musst die Mannschaft noch verbessern.</translation>
    </message>
    <message>
        <source> and the team has shown a good performance. This was a promising season but you have to further improve the team.</source>
        <translation> und die Mannschaft hat eine gute Leistung gezeigt. Es war eine vielversprechende Saison, aber du musst die Mannschaft weiter verbessern.</translation>
    </message>
    <message>
        <source> and your are on a good path with rebuilding the team. This was a promising season.</source>
        <translation> und du bist mit dem Umbau der Mannschaft auf einem guten Weg. Es war eine vielversprechende Saison.</translation>
    </message>
    <message>
        <source> but you did not reach this objective, the performance of the team was alarming and the season was very disappointing. You really need to improve the team this season.</source>
        <translation>, aber du hast dieses Ziel nicht erreicht, die Leistung der Mannschaft war alarmierend und die Saison sehr enttäuschend. Du musst die Mannschaft in dieser Saison unbedingt verbessern.</translation>
    </message>
    <message>
        <source> and your are on a decent path with rebuilding the team but you still have to improve the team.</source>
        <translation> und du bist mit dem Umbau der Mannschaft auf einem ordentlichen Weg, musst die Mannschaft aber noch verbessern.</translation>
    </message>
    <message>
        <source> but you did not reach this objective, the performance of the team was very alarming and the season was a total disaster.</source>
        <translation>, aber du hast dieses Ziel nicht erreicht, die Leistung der Mannschaft war höchst alarmierend und die Saison ein einziges Desaster.</translation>
    </message>
    <message>
        <source> but there was no progress in the last season. You really need to improve the team this season.</source>
        <translation>, aber in der letzten Saison gab es keinen Fortschritt. Du musst die Mannschaft in dieser Saison unbedingt verbessern.</translation>
    </message>
    <message>
        <source>General News</source>
        <translation>Allgemeine News</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transaktionen</translation>
    </message>
    <message>
        <source>Contracts</source>
        <translation>Verträge</translation>
    </message>
    <message>
        <source>ZEV News</source>
        <translation>News Network</translation>
    </message>
    <message>
        <source>Game Performance</source>
        <translation>Leistung im Spiel</translation>
    </message>
    <message>
        <source>Accomplishment</source>
        <translation>Besondere Leistung</translation>
    </message>
    <message>
        <source>Awards</source>
        <translation>Auszeichnungen</translation>
    </message>
    <message>
        <source>Minor Awards</source>
        <translation>Kleine Auszeichnungen</translation>
    </message>
    <message>
        <source>Injury News</source>
        <translation>Verletzungsnachrichten</translation>
    </message>
    <message>
        <source>You have just been informed that %1 %2 has used his termination clause and signed a contract with %3.</source>
        <translation>Soeben hast du erfahren, dass %1 %2 seine Ausstiegsklausel gezogen und bei %3 unterschrieben hat.</translation>
    </message>
    <message>
        <source>You have just been informed that %1 %2 has signed a pro-contract with %3.</source>
        <translation>Soeben hast du erfahren, dass %1 %2 einen Profivertrag bei %3 unterschrieben hat.</translation>
    </message>
    <message>
        <source>Best Skater: %1, %2</source>
        <translation>Bester Eisläufer: %1, %2</translation>
    </message>
    <message>
        <source>Hardest Shot: %1, %2</source>
        <translation>Härtester Schuss: %1, %2</translation>
    </message>
    <message>
        <source>Smartest: %1, %2</source>
        <translation>Klügster Spieler: %1, %2</translation>
    </message>
    <message>
        <source>Toughest: %1, %2</source>
        <translation>Härtester Spieler: %1, %2</translation>
    </message>
    <message>
        <source>Fastest: %1, %2</source>
        <translation>Schnellster Spieler: %1, %2</translation>
    </message>
    <message>
        <source>Best role model: %1, %2</source>
        <translation>Bestes Vorbild: %1, %2</translation>
    </message>
    <message>
        <source>Cleanest: %1, %2</source>
        <translation>Fairster Spieler: %1, %2</translation>
    </message>
    <message>
        <source>Toughest goalie to beat: %1, %2</source>
        <translation>Am schwersten zu überwindender Torhüter: %1, %2</translation>
    </message>
    <message>
        <source>Coach you&apos;d most like to play for: %1, %2</source>
        <translation>Trainer, unter dem man am liebsten spielen würde: %1, %2</translation>
    </message>
    <message>
        <source>%1 sent to %2</source>
        <translation>%1 zu %2 geschickt</translation>
    </message>
    <message>
        <source>You have just been informed by the %1 General Manager %2 that %3 %4 is sent down and added to your roster.</source>
        <translation>Der Sportdirektor der %1, %2, hat dir soeben mitgeteilt, dass %3 %4 heruntergeschickt und deinem Kader hinzugefügt wird.</translation>
    </message>
    <message>
        <source>You have just been informed that %1 %2 is sent down.</source>
        <translation>Soeben hast du erfahren, dass %1 %2 heruntergeschickt wird.</translation>
    </message>
    <message>
        <source>%1 called up to %2</source>
        <translation>%1 zu %2 berufen</translation>
    </message>
    <message>
        <source>You have just been informed by the %1 General Manager %2 that %3 %4 is called up.</source>
        <translation>Der Sportdirektor der %1, %2, hat dir soeben mitgeteilt, dass %3 %4 berufen wird.</translation>
    </message>
    <message>
        <source>You have just been informed that %1 %2 is called up.</source>
        <translation>Soeben hast du erfahren, dass %1 %2 berufen wird.</translation>
    </message>
    <message>
        <source>Position: All</source>
        <translation>Position: alle</translation>
    </message>
    <message>
        <source>Position: Goalies</source>
        <translation>Position: Torhüter</translation>
    </message>
    <message>
        <source>Position: Skaters</source>
        <translation>Position: Feldspieler</translation>
    </message>
    <message>
        <source>Position: Defender</source>
        <translation>Position: Verteidiger</translation>
    </message>
    <message>
        <source>Position: Forwards</source>
        <translation>Position: Stürmer</translation>
    </message>
    <message>
        <source>Position: Left Defender</source>
        <translation>Position: linke Verteidiger</translation>
    </message>
    <message>
        <source>Position: Right Defender</source>
        <translation>Position: rechte Verteidiger</translation>
    </message>
    <message>
        <source>Position: Left Wings</source>
        <translation>Position: linke Flügel</translation>
    </message>
    <message>
        <source>Position: Center</source>
        <translation>Position: Center</translation>
    </message>
    <message>
        <source>Position: Right Wings</source>
        <translation>Position: rechte Flügel</translation>
    </message>
    <message>
        <source>goalies</source>
        <translation>Torhüter</translation>
    </message>
    <message>
        <source>skater</source>
        <translation>Feldspieler</translation>
    </message>
    <message>
        <source>defender</source>
        <translation>Verteidiger</translation>
    </message>
    <message>
        <source>forwards</source>
        <translation>Stürmer</translation>
    </message>
    <message>
        <source>left defender</source>
        <translation>linke Verteidiger</translation>
    </message>
    <message>
        <source>right defender</source>
        <translation>rechte Verteidiger</translation>
    </message>
    <message>
        <source>left wings</source>
        <translation>Linksaußen</translation>
    </message>
    <message>
        <source>center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>right wings</source>
        <translation>Rechtsaußen</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, Age: %5, %6/%7.&lt;br&gt;</source>
        <translation>%1, %2, %3, %4, Alter: %5, %6/%7.&lt;br&gt;</translation>
    </message>
    <message>
        <source>%1, %2, %3, Age: %4, %5/%6.&lt;br&gt;</source>
        <translation>%1, %2, %3, Alter: %4, %5/%6.&lt;br&gt;</translation>
    </message>
    <message>
        <source>%1, %2, Free Agent, Age: %3, %5/%6.&lt;br&gt;</source>
        <translation>%1, %2, Free Agent, Alter: %3, %5/%6.&lt;br&gt;</translation>
    </message>
    <message>
        <source>The new report on %1, %2, %3, %4, Age: %5, %6/%7 is ready.&lt;br&gt;</source>
        <translation>Der neue Bericht über %1, %2, %3, %4, Alter: %5, %6/%7 liegt vor.&lt;br&gt;</translation>
    </message>
    <message>
        <source>The new report on %1, %2, %3, Age: %4, %5/%6 is ready.&lt;br&gt;</source>
        <translation>Der neue Bericht über %1, %2, %3, Alter: %4, %5/%6 liegt vor.&lt;br&gt;</translation>
    </message>
    <message>
        <source>The new report on %1, %2, Free Agent, Age: %3, %4/%5 is ready.&lt;br&gt;</source>
        <translation>Der neue Bericht über %1, %2, Free Agent, Alter: %3, %4/%5 liegt vor.&lt;br&gt;</translation>
    </message>
    <message>
        <source>The report on %1, %2, %3, %4, Age: %5, %6/%7 has been updated.&lt;br&gt;</source>
        <translation>Der Bericht über %1, %2, %3, %4, Alter: %5, %6/%7 wurde aktualisiert.&lt;br&gt;</translation>
    </message>
    <message>
        <source>The report on %1, %2, %3, Age: %4, %5/%6 has been updated.&lt;br&gt;</source>
        <translation>Der Bericht über %1, %2, %3, Alter: %4, %5/%6 wurde aktualisiert.&lt;br&gt;</translation>
    </message>
    <message>
        <source>The report on %1, %2, Free Agent, Age: %3, %4/%5 has been updated.&lt;br&gt;</source>
        <translation>Der Bericht über %1, %2, Free Agent, Alter: %3, %4/%5 wurde aktualisiert.&lt;br&gt;</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Rights to %1, %2, %3</source>
        <translation>Rechte an %1, %2, %3</translation>
    </message>
    <message>
        <source>The Hall of Fame committee members have nominated the following players for the Hall of Fame vote on %1:</source>
        <translation>Das Komitee der Hall of Fame hat folgende Spieler für die Wahl am %1 nominiert:</translation>
    </message>
    <message>
        <source>%1 Hall of Fame nominees announced</source>
        <translation>Nominierte für die Hall of Fame %1 stehen fest</translation>
    </message>
    <message>
        <source>The board</source>
        <translation>Der Vorstand</translation>
    </message>
    <message>
        <source>, but the team needs to maintain this performance in order to achieve our goal.</source>
        <translation>, aber die Mannschaft muss diese Leistung halten, damit wir unser Ziel erreichen.</translation>
    </message>
    <message>
        <source>, but the team needs to improve in order to achieve our goal.</source>
        <translation>, aber die Mannschaft muss sich steigern, damit wir unser Ziel erreichen.</translation>
    </message>
    <message>
        <source> The performance in the last few weeks confirms this impression</source>
        <translation> Die Leistungen der letzten Wochen bestätigen diesen Eindruck</translation>
    </message>
    <message>
        <source>, your record in the last month is %1</source>
        <translation>, deine Bilanz im letzten Monat: %1</translation>
    </message>
    <message>
        <source>Your objective was to win the Championship</source>
        <translation>Dein Ziel war der Gewinn der Meisterschaft</translation>
    </message>
    <message>
        <source>Your objective was to reach the playoffs</source>
        <translation>Dein Ziel war der Einzug in die Playoffs</translation>
    </message>
    <message>
        <source>Your objective was to finish in the upper third of the standings</source>
        <translation>Dein Ziel war ein Platz im oberen Tabellendrittel</translation>
    </message>
    <message>
        <source>%1 has hoped that it would have been possible to reach the playoffs</source>
        <translation>%1 hatte auf den Einzug in die Playoffs gehofft</translation>
    </message>
    <message>
        <source>Your objective was to finish in the upper half of the standings</source>
        <translation>Dein Ziel war ein Platz in der oberen Tabellenhälfte</translation>
    </message>
    <message>
        <source>Your objective was to rebuild the team</source>
        <translation>Dein Ziel war der Neuaufbau der Mannschaft</translation>
    </message>
    <message>
        <source>Your objective was to stay in the league</source>
        <translation>Dein Ziel war der Klassenerhalt</translation>
    </message>
    <message>
        <source>. You have not only achieved this objective but also won the %1 against %2. The season was a complete success.</source>
        <translation>. Du hast dieses Ziel nicht nur erreicht, sondern auch das %1 gegen %2 gewonnen. Die Saison war ein voller Erfolg.</translation>
    </message>
    <message>
        <source>. You have won the %1 and reached the %2.</source>
        <translation>. Du hast das %1 gewonnen und das %2 erreicht.</translation>
    </message>
    <message>
        <source>. You have achieved this objective by winning the %1 against %2. The season was a complete success.</source>
        <translation>. Du hast dieses Ziel mit dem Sieg im %1 gegen %2 erreicht. Die Saison war ein voller Erfolg.</translation>
    </message>
    <message>
        <source> but you have not even reached the playoffs. The season was a complete failure.</source>
        <translation>, doch du hast nicht einmal die Playoffs erreicht. Die Saison war ein völliger Fehlschlag.</translation>
    </message>
    <message>
        <source> but you have lost in the %1. The season was very disappointing.</source>
        <translation>, doch du bist im %1 ausgeschieden. Die Saison war sehr enttäuschend.</translation>
    </message>
    <message>
        <source> but you have lost in the %1.</source>
        <translation>, doch du bist im %1 ausgeschieden.</translation>
    </message>
    <message>
        <source> The season was very disappointing.</source>
        <translation> Die Saison war sehr enttäuschend.</translation>
    </message>
    <message>
        <source> The season was a disappointment, but at least we have won the %1.</source>
        <translation> Die Saison war eine Enttäuschung, aber immerhin haben wir das %1 gewonnen.</translation>
    </message>
    <message>
        <source> The season was disappointing.</source>
        <translation> Die Saison war enttäuschend.</translation>
    </message>
    <message>
        <source> The season was not successful, but at least we have won the %1.</source>
        <translation> Die Saison war nicht erfolgreich, aber immerhin haben wir das %1 gewonnen.</translation>
    </message>
    <message>
        <source>. Although you have not won the championship, you have almost succeeded and reached the %1.</source>
        <translation>. Zwar hast du die Meisterschaft nicht gewonnen, aber du warst nah dran und hast das %1 erreicht.</translation>
    </message>
    <message>
        <source>. Although you have not won the championship, you have almost succeeded, won the %1 and reached the %2.</source>
        <translation>. Zwar hast du die Meisterschaft nicht gewonnen, aber du warst nah dran, hast das %1 gewonnen und das %2 erreicht.</translation>
    </message>
    <message>
        <source> but you have not reached the %1. The season was a disappointment.</source>
        <translation>, doch du hast die %1 verpasst. Die Saison war eine Enttäuschung.</translation>
    </message>
    <message>
        <source> and you have reached the %1 but lost directly in the %2. This was a decent season.</source>
        <translation> und du hast die %1 erreicht, bist aber gleich im %2 ausgeschieden. Es war eine ordentliche Saison.</translation>
    </message>
    <message>
        <source> and you have reached the %1</source>
        <translation> und du hast die %1 erreicht</translation>
    </message>
    <message>
        <source> but lost directly in the %1. This was a decent season.</source>
        <translation>, bist aber gleich im %1 ausgeschieden. Es war eine ordentliche Saison.</translation>
    </message>
    <message>
        <source> This was a successful season.</source>
        <translation> Es war eine erfolgreiche Saison.</translation>
    </message>
    <message>
        <source> but lost directly in the %1. Anyway, this was a successful season.</source>
        <translation>, bist aber gleich im %1 ausgeschieden. Trotzdem war es eine erfolgreiche Saison.</translation>
    </message>
    <message>
        <source> but lost directly in the %1. Anyway, this was a very successful season.</source>
        <translation>, bist aber gleich im %1 ausgeschieden. Trotzdem war es eine sehr erfolgreiche Saison.</translation>
    </message>
    <message>
        <source> This was a very successful season.</source>
        <translation> Es war eine sehr erfolgreiche Saison.</translation>
    </message>
    <message>
        <source>. This was a successful season, although you lost directly in the %1.</source>
        <translation>. Es war eine erfolgreiche Saison, auch wenn du gleich im %1 ausgeschieden bist.</translation>
    </message>
    <message>
        <source> but you didn&apos;t make it.</source>
        <translation>, doch du hast es nicht geschafft.</translation>
    </message>
    <message>
        <source> and you have reached the %1. This was a successful season, although you lost directly in the %2.</source>
        <translation> und du hast die %1 erreicht. Es war eine erfolgreiche Saison, auch wenn du gleich im %2 ausgeschieden bist.</translation>
    </message>
    <message>
        <source>. This was a very successful season, although you lost in the %1.</source>
        <translation>. Es war eine sehr erfolgreiche Saison, auch wenn du im %1 ausgeschieden bist.</translation>
    </message>
    <message>
        <source>. You have not only achieved this objective but also reached the %1 of the %2.</source>
        <translation>. Du hast dieses Ziel nicht nur erreicht, sondern bist in den %2 sogar bis ins %1 gekommen.</translation>
    </message>
    <message>
        <source>. You have not only achieved this objective but also won the %1 against %2. The season was a huge success.</source>
        <translation>. Du hast dieses Ziel nicht nur erreicht, sondern auch das %1 gegen %2 gewonnen. Die Saison war ein riesiger Erfolg.</translation>
    </message>
    <message>
        <source>. You have not only achieved this objective but also reached the %1. This was a very successful season.</source>
        <translation>. Du hast dieses Ziel nicht nur erreicht, sondern bist sogar bis ins %1 gekommen. Es war eine sehr erfolgreiche Saison.</translation>
    </message>
    <message>
        <source> This season was a great success.</source>
        <translation> Die Saison war ein großer Erfolg.</translation>
    </message>
    <message>
        <source> This season was a huge success.</source>
        <translation> Die Saison war ein riesiger Erfolg.</translation>
    </message>
    <message>
        <source> and you have reached the objective, but it was close. You really need to improve the team in the new season.</source>
        <translation> und du hast das Ziel erreicht, aber es war knapp. In der neuen Saison musst du die Mannschaft unbedingt verstärken.</translation>
    </message>
    <message>
        <source> and you have won the Championship. Your team has been outstanding and the season was a complete success.</source>
        <translation> und du hast die Meisterschaft gewonnen. Deine Mannschaft war überragend und die Saison ein voller Erfolg.</translation>
    </message>
    <message>
        <source>. You have not only achieved this objective but also won the Championship. Your team has been outstanding and the season was a complete success.</source>
        <translation>. Du hast dieses Ziel nicht nur erreicht, sondern sogar die Meisterschaft gewonnen. Deine Mannschaft war überragend und die Saison ein voller Erfolg.</translation>
    </message>
    <message>
        <source>The %1 has no Salary Cap and no Salary Floor.</source>
        <translation>Die %1 hat weder Gehaltsobergrenze noch Gehaltsuntergrenze.</translation>
    </message>
    <message>
        <source>the %1 has no Salary Cap, the Salary Floor is %2 and your Active Roster Payroll is %3.&lt;br&gt;</source>
        <translation>die %1 hat keine Gehaltsobergrenze, die Gehaltsuntergrenze liegt bei %2 und die Gehälter deines aktiven Kaders betragen %3.&lt;br&gt;</translation>
    </message>
    <message>
        <source>the %1 has no Salary Floor, the Salary Cap is %2 and your Active Roster Payroll is %3.&lt;br&gt;</source>
        <translation>die %1 hat keine Gehaltsuntergrenze, die Gehaltsobergrenze liegt bei %2 und die Gehälter deines aktiven Kaders betragen %3.&lt;br&gt;</translation>
    </message>
    <message>
        <source>the Salary Cap is %1, the Salary Floor is %2 and your Active Roster Payroll is %3.&lt;br&gt;</source>
        <translation>die Gehaltsobergrenze liegt bei %1, die Gehaltsuntergrenze bei %2 und die Gehälter deines aktiven Kaders betragen %3.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Board Confidence Update</source>
        <translation>Vertrauen des Vorstands</translation>
    </message>
    <message>
        <source>%1 has specified the following objective for the new season: %2</source>
        <translation>%1 hat folgendes Ziel für die neue Saison ausgegeben: %2</translation>
    </message>
    <message>
        <source>Your budget to achieve this is %1 and the current payroll of your team is %2</source>
        <translation>Dein Budget dafür beträgt %1, die aktuellen Gehälter deiner Mannschaft belaufen sich auf %2</translation>
    </message>
    <message>
        <source>Good Luck</source>
        <translation>Viel Erfolg</translation>
    </message>
    <message>
        <source>%1 to host %3</source>
        <translation>%3 bei den %1</translation>
    </message>
    <message>
        <source>The %1 (%2) will host the %3 %4.</source>
        <translation>%4 %3 findet bei den %1 (%2) statt.</translation>
    </message>
    <message>
        <source>The regular season is over and the following teams will participate in the %1 %2:</source>
        <translation>Die Hauptrunde ist vorbei, für %2 %1 haben sich folgende Mannschaften qualifiziert:</translation>
    </message>
    <message>
        <source>%1 %2 Start</source>
        <translation>Start: %2 %1</translation>
    </message>
    <message>
        <source>The %1 is on %2!</source>
        <translation>%1 findet am %2 statt!</translation>
    </message>
    <message>
        <source>The %1 have won the %2 %3 lottery!</source>
        <translation>Die %1 haben die Draft-Lotterie %2 (%3) gewonnen!</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;First Round:&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;br&gt;&lt;br&gt;Erste Runde:&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Following Rounds:&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;br&gt;&lt;br&gt;Weitere Runden:&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>%1 %2 Draft Order</source>
        <translation>%2 %1: die Draft-Reihenfolge</translation>
    </message>
    <message>
        <source>The %1 is composed of the following teams: </source>
        <translation>%1 besteht aus folgenden Mannschaften: </translation>
    </message>
    <message>
        <source>The terms of the %1-year %2 contract are:&lt;br&gt;&lt;br&gt;</source>
        <translation>Die Bedingungen des %1-Jahres-Vertrags über %2:&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>%1: %2 Salary: %3&lt;br&gt;</source>
        <translation>%1: Gehalt %2: %3&lt;br&gt;</translation>
    </message>
    <message>
        <source>%1: %2 Salary: %3, Minor Salary: %4 &lt;br&gt;</source>
        <translation>%1: Gehalt %2: %3, Farmteam-Gehalt: %4 &lt;br&gt;</translation>
    </message>
    <message>
        <source>%1 signed by %2</source>
        <translation>%1 wechselt zu den %2</translation>
    </message>
    <message>
        <source>%1 signs with %2</source>
        <translation>%1 unterschreibt bei %2</translation>
    </message>
    <message>
        <source>You have just been informed by %1 that he has signed a contract with the %2.</source>
        <translation>%1 hat dir soeben mitgeteilt, dass er einen Vertrag bei den %2 unterschrieben hat.</translation>
    </message>
    <message>
        <source>I have decided to accept an offer sheet from the %1!&lt;br&gt;</source>
        <translation>Ich habe mich entschieden, das Offer Sheet der %1 anzunehmen!&lt;br&gt;</translation>
    </message>
    <message>
        <source>%1 %2: Offer Sheets Update</source>
        <translation>%1 %2: Neues zu den Offer Sheets</translation>
    </message>
    <message>
        <source>Offer Sheet Compensation for %1</source>
        <translation>Entschädigung für das Offer Sheet an %1</translation>
    </message>
    <message>
        <source>You have to pay a compensation for %1 to his former team, the %2 of: &lt;br&gt;%3</source>
        <translation>Du musst seinem bisherigen Team, den %2, für %1 folgende Entschädigung leisten: &lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Compensation For Signing of %1</source>
        <translation>Entschädigung für die Verpflichtung von %1</translation>
    </message>
    <message>
        <source>You have just been informed by the Office of the Commissioner that the signing of %1 results in a compensation for his former team, the %2. They received the following compensation from your team: &lt;br&gt;%3</source>
        <translation>Das Büro des Commissioners hat dir soeben mitgeteilt, dass die Verpflichtung von %1 eine Entschädigung für sein bisheriges Team, die %2, nach sich zieht. Sie erhalten von deinem Team: &lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Compensation For Signing of %1 Received!</source>
        <translation>Entschädigung für die Verpflichtung von %1 erhalten!</translation>
    </message>
    <message>
        <source>You have just been informed by the Office of the Commissioner that your player %1 has signed with the %2.&lt;br&gt;&lt;br&gt;You are eligible to get a compensation, which in this case is: &lt;br&gt;%3</source>
        <translation>Das Büro des Commissioners hat dir soeben mitgeteilt, dass dein Spieler %1 bei den %2 unterschrieben hat.&lt;br&gt;&lt;br&gt;Dir steht eine Entschädigung zu, in diesem Fall: &lt;br&gt;%3</translation>
    </message>
    <message>
        <source>The %1 trading deadline is on %2, </source>
        <translation>Die Trade-Deadline der %1 ist am %2, </translation>
    </message>
    <message>
        <source>The %1 transfer deadline is on %2, </source>
        <translation>Die Transferfrist der %1 endet am %2, </translation>
    </message>
    <message>
        <source>The %1 has no trading deadline, </source>
        <translation>Die %1 hat keine Trade-Deadline, </translation>
    </message>
    <message>
        <source>%1 %2 %3, </source>
        <translation>%3 (%2, %1), </translation>
    </message>
    <message>
        <source>who&apos;ll likely attract a lot of attention once he comes on the market. </source>
        <translation>der viel Aufmerksamkeit auf sich ziehen dürfte, sobald er auf dem Markt ist. </translation>
    </message>
    <message>
        <source>%1 will start the postseason at a disadvantage, as %2 %3 remains out with %4</source>
        <translation>%1 gehen geschwächt in die Playoffs, denn %3 (%2) fehlt weiterhin: %4</translation>
    </message>
    <message>
        <source>With free agency just a week away, it&apos;s time to preview some of the most likely candidates to change teams next month. At the top of the list is </source>
        <translation>In einer Woche öffnet der Markt für vereinslose Spieler – Zeit für einen Blick auf die Kandidaten, die im nächsten Monat am ehesten das Team wechseln. Ganz oben auf der Liste steht </translation>
    </message>
    <message>
        <source>Looking at the available players on each team, the full list of significant unrestricted free agents includes: </source>
        <translation>Die vollständige Liste der wichtigsten uneingeschränkt vereinslosen Spieler, Team für Team: </translation>
    </message>
    <message>
        <source>%1 %2 Free Agency Preview</source>
        <translation>%2: Vorschau auf den Spielermarkt %1</translation>
    </message>
    <message>
        <source>The playoffs are about to get underway, and the early betting appears to be on %1 to come away as %2 champions. Captain %3, %4 %5, and %6 %7 will make them the team to beat.</source>
        <translation>Die Playoffs stehen vor der Tür, und die Buchmacher sehen %1 als Favoriten auf den Titel der %2. Mit Kapitän %3, %5 (%4) und %7 (%6) ist das die Mannschaft, die es zu schlagen gilt.</translation>
    </message>
    <message>
        <source>The playoffs are about to get underway, and the early betting appears to be on %1 to come away as %2 champions. The %3 %4, and %5 %6 will make them the team to beat.</source>
        <translation>Die Playoffs stehen vor der Tür, und die Buchmacher sehen %1 als Favoriten auf den Titel der %2. Mit %4 (%3) und %6 (%5) ist das die Mannschaft, die es zu schlagen gilt.</translation>
    </message>
    <message>
        <source>Their primary obstacle will be %1, led by star %2 %3 and %4 %5.</source>
        <translation>Größter Rivale dürften %1 sein, angeführt von Star %3 (%2) und %5 (%4).</translation>
    </message>
    <message>
        <source>%1, led by captain %2 and %3 %4, also have a legitimate chance at a championship, although they may require a little luck to take home the title.</source>
        <translation>Auch %1 mit Kapitän %2 und %4 (%3) haben echte Titelchancen, auch wenn sie dafür etwas Glück brauchen dürften.</translation>
    </message>
    <message>
        <source>%1, led %2 %3, also have a legitimate chance at a championship, although they may require a little luck to take home the title.</source>
        <translation>Auch %1 mit %3 (%2) haben echte Titelchancen, auch wenn sie dafür etwas Glück brauchen dürften.</translation>
    </message>
    <message>
        <source>%1 %2 Preview</source>
        <translation>Vorschau: %2 %1</translation>
    </message>
    <message>
        <source>With the %1 season about to get underway, the early %2 favorites appear to be %3, led by %4 %5. </source>
        <translation>Kurz vor dem Start der Saison %1 gelten %3 als erste Favoriten der %2, angeführt von %5 (%4). </translation>
    </message>
    <message>
        <source>General Manager %1 has built a squad that will be the team to beat this year, but they can expect challenges from %2&apos;s %3 and %4, featuring %5 %6. </source>
        <translation>Sportdirektor %1 hat eine Mannschaft aufgebaut, die es in diesem Jahr zu schlagen gilt, doch Konkurrenz droht von %3 (%2) und von %4 mit %6 (%5). </translation>
    </message>
    <message>
        <source>Among the darkhorses, %1 stands out as a possible challenger, with a big season by %4 capable of pushing them into contender status.  </source>
        <translation>Unter den Außenseitern sticht %1 hervor: Mit einer starken Saison von %4 kann das Team zum ernsthaften Titelanwärter werden.  </translation>
    </message>
    <message>
        <source>The scoring race will likely see %1&apos;s %2 challenged by %3 of %4 and %5&apos;s %6.</source>
        <translation>Im Kampf um die Scorerkrone dürfte %2 (%1) von %3 (%4) und %6 (%5) herausgefordert werden.</translation>
    </message>
    <message>
        <source>The top defenceman in the league is generally considered to be %1 blueliner %2, with %3&apos;s %4 and %5 of %6 also in the running.</source>
        <translation>Als bester Verteidiger der Liga gilt allgemein %2 (%1), aber auch %4 (%3) und %5 (%6) sind im Rennen.</translation>
    </message>
    <message>
        <source>Finally, among goaltenders, %1&apos;s %2 stands out as the league&apos;s best, while %3 netminder %4 and %5 of %6 can also steal games for their teams.</source>
        <translation>Bei den Torhütern schließlich gilt %2 (%1) als bester der Liga, doch auch %4 (%3) und %5 (%6) können ihrem Team Spiele im Alleingang gewinnen.</translation>
    </message>
    <message>
        <source>%1 %2 Season Preview</source>
        <translation>%2: Saisonvorschau %1</translation>
    </message>
    <message>
        <source>%1. %2 (%3), Age: %4, Team: %5 (%6)</source>
        <translation>%1. %2 (%3), Alter: %4, Team: %5 (%6)</translation>
    </message>
    <message>
        <source>%1. %2 (%3), Age: %4, Free Agent</source>
        <translation>%1. %2 (%3), Alter: %4, vereinslos</translation>
    </message>
    <message>
        <source>%1 %2 ZEV Preview</source>
        <translation>%2 %1: ZEV-Vorschau</translation>
    </message>
    <message>
        <source>%1 %2 Top 25 - ZEV Ranking!</source>
        <translation>%2 %1: die Top 25 im ZEV-Ranking!</translation>
    </message>
    <message>
        <source>%1 %2 %3 Evaluation</source>
        <translation>%2 %1: Einschätzung von %3</translation>
    </message>
    <message>
        <source>%1 %2 Top 25 - %3 Ranking!</source>
        <translation>%2 %1: die Top 25 von %3!</translation>
    </message>
    <message>
        <source>The annual newspaper poll of %1 players was published today, with some surprising results.  Here are the winners in each category:</source>
        <translation>Die jährliche Zeitungsumfrage unter den Spielern der %1 ist heute erschienen – mit einigen Überraschungen.  Die Sieger der einzelnen Kategorien:</translation>
    </message>
    <message>
        <source>%1-%2 %3 Player Poll Results Released</source>
        <translation>Spielerumfrage %3 %1/%2: die Ergebnisse</translation>
    </message>
    <message>
        <source>The %1 is concluded, Negotiations Begin</source>
        <translation>%1 ist beendet, die Verhandlungen beginnen</translation>
    </message>
    <message>
        <source>Congratulations on finishing the draft. You can now try to sign the drafted players, please go to the team menu and open the &lt;a href=page#%1 style=&quot;color: #0066cc;text-decoration:none;&quot;&gt;unsigned draftees&lt;/a&gt; screen. &lt;br&gt;&lt;br&gt; Good luck!</source>
        <translation>Glückwunsch, der Draft ist geschafft. Jetzt kannst du versuchen, die gedrafteten Spieler unter Vertrag zu nehmen: Öffne im Teammenü die Seite &lt;a href=page#%1 style=&quot;color: #0066cc;text-decoration:none;&quot;&gt;ungebundene Draftpicks&lt;/a&gt;. &lt;br&gt;&lt;br&gt; Viel Erfolg!</translation>
    </message>
    <message>
        <source>Development Report</source>
        <translation>Entwicklungsbericht</translation>
    </message>
    <message>
        <source>The following development has happened in %1:</source>
        <translation>Im %1 gab es folgende Entwicklungen:</translation>
    </message>
    <message>
        <source>Short List</source>
        <translation>Merkliste</translation>
    </message>
    <message>
        <source>Free Agents</source>
        <translation>Vereinslose Spieler</translation>
    </message>
    <message>
        <source>Position: -</source>
        <translation>Position: -</translation>
    </message>
    <message>
        <source>players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Assigned To: %1, focusing on current ability.</source>
        <translation>Auftrag: %1, Schwerpunkt aktuelle Stärke.</translation>
    </message>
    <message>
        <source>Assigned To: %1, focusing on player potential.</source>
        <translation>Auftrag: %1, Schwerpunkt Potenzial.</translation>
    </message>
    <message>
        <source>Draft Eligible: %1</source>
        <translation>Draftberechtigt: %1</translation>
    </message>
    <message>
        <source>Draft Eligible: -</source>
        <translation>Draftberechtigt: -</translation>
    </message>
    <message>
        <source>Minimum Birth Year: %1</source>
        <translation>Geburtsjahr ab: %1</translation>
    </message>
    <message>
        <source>Minimum Birth Year: -</source>
        <translation>Geburtsjahr ab: -</translation>
    </message>
    <message>
        <source>Maximum Birth Year: %1</source>
        <translation>Geburtsjahr bis: %1</translation>
    </message>
    <message>
        <source>Maximum Birth Year: -</source>
        <translation>Geburtsjahr bis: -</translation>
    </message>
    <message>
        <source>Rights Available: Yes</source>
        <translation>Rechte verfügbar: Ja</translation>
    </message>
    <message>
        <source>Rights Available: -</source>
        <translation>Rechte verfügbar: -</translation>
    </message>
    <message>
        <source>Minimum Ability: %1</source>
        <translation>Stärke min.: %1</translation>
    </message>
    <message>
        <source> / Maximum Ability: %1</source>
        <translation> / Stärke max.: %1</translation>
    </message>
    <message>
        <source>Minimum Potential: %1</source>
        <translation>Potenzial min.: %1</translation>
    </message>
    <message>
        <source> / Maximum Potential: %1</source>
        <translation> / Potenzial max.: %1</translation>
    </message>
    <message>
        <source>He has updated the scouting reports on a total of %1 players. </source>
        <translation>Er hat die Scoutingberichte zu insgesamt %1 Spielern aktualisiert. </translation>
    </message>
    <message>
        <source>The most talented %1%2:&lt;br&gt;&lt;br&gt;</source>
        <translation>Die talentiertesten %1%2:&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The most impressive %1%2:&lt;br&gt;&lt;br&gt;</source>
        <translation>Die stärksten %1%2:&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source> are</source>
        <translation> sind</translation>
    </message>
    <message>
        <source>The scouted %1%2:&lt;br&gt;&lt;br&gt;</source>
        <translation>Die beobachteten %1%2:&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>%1 has submitted his scouting report.</source>
        <translation>%1 hat seinen Scoutingbericht abgegeben.</translation>
    </message>
    <message>
        <source>He has not found any interesting players.</source>
        <translation>Er hat keine interessanten Spieler gefunden.</translation>
    </message>
    <message>
        <source>Scouting Report: %1</source>
        <translation>Scoutingbericht: %1</translation>
    </message>
    <message>
        <source>the salary cap is %1 </source>
        <translation>die Gehaltsobergrenze liegt bei %1 </translation>
    </message>
    <message>
        <source>has no salary cap </source>
        <translation>es gibt keine Gehaltsobergrenze </translation>
    </message>
    <message>
        <source>and the salary floor is %1.</source>
        <translation>und die Gehaltsuntergrenze liegt bei %1.</translation>
    </message>
    <message>
        <source>and has no salary floor.</source>
        <translation>und es gibt keine Gehaltsuntergrenze.</translation>
    </message>
    <message>
        <source>%1-year-old %2 %3</source>
        <translation>%3 (%2, %1 Jahre)</translation>
    </message>
    <message>
        <source>the %1 pick</source>
        <translation>Pick %1</translation>
    </message>
    <message>
        <source>the rights of </source>
        <translation>die Rechte an </translation>
    </message>
    <message>
        <source>%1 cash</source>
        <translation>%1 in bar</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>The %1 would send:</source>
        <translation>Die %1 würden abgeben:</translation>
    </message>
    <message>
        <source> to the %1, getting: </source>
        <translation> an die %1 und dafür erhalten: </translation>
    </message>
    <message>
        <source> in return.</source>
        <translation> im Gegenzug.</translation>
    </message>
    <message>
        <source>That is a great offer. I&apos;m accepting immediately!</source>
        <translation>Das ist ein großartiges Angebot. Ich schlage sofort ein!</translation>
    </message>
    <message>
        <source>That is a good offer. Let&apos;s do this trade right now, ok?</source>
        <translation>Das ist ein gutes Angebot. Machen wir den Trade gleich jetzt, einverstanden?</translation>
    </message>
    <message>
        <source>OK, that doesn&apos;t sound too bad. I agree to execute this trade now.</source>
        <translation>Gut, das klingt nicht schlecht. Ich bin einverstanden, den Trade jetzt durchzuziehen.</translation>
    </message>
    <message>
        <source>This is barely fair, so let&apos;s trade now before I reconsider.</source>
        <translation>Das ist gerade noch fair – schlagen wir ein, bevor ich es mir anders überlege.</translation>
    </message>
    <message>
        <source>I cannot agree to this trade, but it&apos;s close to being alright.</source>
        <translation>Diesem Trade kann ich nicht zustimmen, aber wir sind nah dran.</translation>
    </message>
    <message>
        <source>That&apos;s not a fair deal, you have to offer us some more.</source>
        <translation>Das ist kein fairer Deal, da musst du noch etwas drauflegen.</translation>
    </message>
    <message>
        <source>That&apos;s not a fair offer, don&apos;t bother me with talks like that.</source>
        <translation>Das ist kein faires Angebot, verschone mich mit solchen Gesprächen.</translation>
    </message>
    <message>
        <source>That&apos;s a bad deal for us, I don&apos;t bother discussing this.!</source>
        <translation>Das ist ein schlechter Deal für uns, darüber rede ich gar nicht erst!</translation>
    </message>
    <message>
        <source>You are kidding, right? I&apos;d never accept this deal!</source>
        <translation>Das ist doch ein Witz, oder? Darauf lasse ich mich niemals ein!</translation>
    </message>
    <message>
        <source>Reaction to Trade Proposal from %1: %2</source>
        <translation>Antwort der %1 auf deinen Tradevorschlag: %2</translation>
    </message>
    <message>
        <source>ACCEPTED!</source>
        <translation>ANGENOMMEN!</translation>
    </message>
    <message>
        <source>NO WAY!</source>
        <translation>AUF KEINEN FALL!</translation>
    </message>
    <message>
        <source>You have just been informed by %1</source>
        <translation>%1 hat dir soeben mitgeteilt,</translation>
    </message>
    <message>
        <source>the general manager of the %1</source>
        <translation>der Sportdirektor der %1</translation>
    </message>
    <message>
        <source> that he accepts your trade proposal.</source>
        <translation> dass er deinen Tradevorschlag annimmt.</translation>
    </message>
    <message>
        <source> that he cannot accept your trade proposal.</source>
        <translation> dass er deinen Tradevorschlag nicht annehmen kann.</translation>
    </message>
    <message>
        <source> He said: &quot;%1&quot;</source>
        <translation> Er sagte: „%1“</translation>
    </message>
    <message>
        <source> You have 14 days to complete or reject the trade. Use the controls below.</source>
        <translation> Du hast 14 Tage Zeit, den Trade abzuschließen oder abzulehnen. Nutze dafür die Schaltflächen unten.</translation>
    </message>
    <message>
        <source> You have 14 days to negotiate a new contract and sign the player after finalizing this offer. Use the controls below.</source>
        <translation> Nach Abschluss dieses Angebots hast du 14 Tage Zeit, einen neuen Vertrag auszuhandeln und den Spieler zu verpflichten. Nutze dafür die Schaltflächen unten.</translation>
    </message>
    <message>
        <source>The general manager of %1</source>
        <translation>Der Sportdirektor der %1</translation>
    </message>
    <message>
        <source> proposes the following trade:</source>
        <translation> schlägt folgenden Trade vor:</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;You have 14 days to complete or reject the trade. Use the controls below.</source>
        <translation>&lt;br&gt;&lt;br&gt;Du hast 14 Tage Zeit, den Trade abzuschließen oder abzulehnen. Nutze dafür die Schaltflächen unten.</translation>
    </message>
    <message>
        <source>Trade Proposal from %1</source>
        <translation>Tradevorschlag der %1</translation>
    </message>
    <message>
        <source> proposes the following transfer:</source>
        <translation> schlägt folgenden Transfer vor:</translation>
    </message>
    <message>
        <source>The %1 would offer:</source>
        <translation>Die %1 würden bieten:</translation>
    </message>
    <message>
        <source>to the %2, getting:</source>
        <translation>an die %2 und dafür erhalten:</translation>
    </message>
    <message>
        <source>Transfer Proposal from %1</source>
        <translation>Transferangebot der %1</translation>
    </message>
    <message>
        <source>Trade between %1 and %2</source>
        <translation>Trade zwischen %1 und %2</translation>
    </message>
    <message>
        <source>Also figuring prominently in the free agent frenzy will be %1&apos;s %2, %3 %4 %5, %6 of %7, and %8 %9 %10 </source>
        <translation>Ebenfalls heiß begehrt sein dürften %2 (%1), %5 (%4, %3), %6 (%7) und %10 (%9, %8). </translation>
    </message>
</context>
<context>
    <name>NewsInbox</name>
    <message>
        <source>Respond to Message</source>
        <translation>Nachricht beantworten</translation>
    </message>
    <message>
        <source>READ ALL MESSAGES</source>
        <translation>ALLE ALS GELESEN</translation>
    </message>
    <message>
        <source>DELETE ALL MESSAGES</source>
        <translation>ALLE LÖSCHEN</translation>
    </message>
    <message>
        <source>DELETE MESSAGE</source>
        <translation>NACHRICHT LÖSCHEN</translation>
    </message>
    <message>
        <source>Answer it in your inbox</source>
        <translation>Beantworte sie in deinem Posteingang</translation>
    </message>
    <message>
        <source>This message waits for no answer of yours</source>
        <translation>Diese Nachricht wartet auf keine Antwort von dir</translation>
    </message>
    <message>
        <source>All Messages</source>
        <translation>Alle Nachrichten</translation>
    </message>
    <message>
        <source>Unread Messages</source>
        <translation>Ungelesene Nachrichten</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transaktionen</translation>
    </message>
    <message>
        <source>General Messages</source>
        <translation>Allgemeine Nachrichten</translation>
    </message>
    <message>
        <source>Contract News</source>
        <translation>Vertragsnachrichten</translation>
    </message>
    <message>
        <source>Hockey News Network</source>
        <translation>Hockey News Network</translation>
    </message>
    <message>
        <source>Awards</source>
        <translation>Auszeichnungen</translation>
    </message>
    <message>
        <source>Injury News</source>
        <translation>Verletzungsnachrichten</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Message Type</source>
        <translation>Nachrichtenart</translation>
    </message>
    <message>
        <source>SUBJECT</source>
        <translation>BETREFF</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message numerus="yes">
        <source>%n message(s) found</source>
        <translation>
            <numerusform>%n Nachricht(en) gefunden</numerusform>
            <numerusform>%n Nachricht(en) gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>MESSAGE ID:</source>
        <translation>NACHR.-NR.:</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATUM</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Gelesen</translation>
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
        <translation>LIGA BEARBEITEN</translation>
    </message>
    <message>
        <source>SEASON INFO</source>
        <translation>SAISONINFO</translation>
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
        <translation>zu den %1</translation>
    </message>
    <message>
        <source>off the roster</source>
        <translation>aus dem Kader</translation>
    </message>
    <message>
        <source>to the injury list</source>
        <translation>auf die Verletztenliste</translation>
    </message>
    <message>
        <source>back on the active roster</source>
        <translation>zurück im aktiven Kader</translation>
    </message>
    <message>
        <source>to the reserve list</source>
        <translation>auf die Reserveliste</translation>
    </message>
    <message>
        <source>on waivers</source>
        <translation>auf die Waiver-Liste</translation>
    </message>
    <message>
        <source>Your organization is set up as it should be: no player had to move.</source>
        <translation>Deine Organisation steht wie gewünscht: Kein Spieler musste wechseln.</translation>
    </message>
    <message>
        <source>Your organization has been set up:</source>
        <translation>Deine Organisation wurde eingerichtet:</translation>
    </message>
</context>
<context>
    <name>PbpPhrases</name>
    <message>
        <source>Faceoff: </source>
        <translation>Bully: </translation>
    </message>
</context>
<context>
    <name>PersonalEditScreen</name>
    <message>
        <source>Patience (1-20)</source>
        <translation>Geduld (1–20)</translation>
    </message>
    <message>
        <source>Negotiating Skill</source>
        <translation>Verhandlungsgeschick</translation>
    </message>
    <message>
        <source>Player Management</source>
        <translation>Menschenführung</translation>
    </message>
    <message>
        <source>Coaching Forwards</source>
        <translation>Training Stürmer</translation>
    </message>
    <message>
        <source>Coaching Defense</source>
        <translation>Training Verteidiger</translation>
    </message>
    <message>
        <source>Coaching Goalies</source>
        <translation>Training Torhüter</translation>
    </message>
    <message>
        <source>Coaching Prospects</source>
        <translation>Nachwuchs</translation>
    </message>
    <message>
        <source>Scouting Abilities</source>
        <translation>Scouting Stärke</translation>
    </message>
    <message>
        <source>Scouting Potential</source>
        <translation>Scouting Potenzial</translation>
    </message>
    <message>
        <source>Very Defensive</source>
        <translation>Sehr defensiv</translation>
    </message>
    <message>
        <source>Defensive</source>
        <translation>Defensiv</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>Offensive</source>
        <translation>Offensiv</translation>
    </message>
    <message>
        <source>Very Offensive</source>
        <translation>Sehr offensiv</translation>
    </message>
    <message>
        <source>Physical Strong</source>
        <translation>Körperlich stark</translation>
    </message>
    <message>
        <source>Mental Strong</source>
        <translation>Mental stark</translation>
    </message>
    <message>
        <source>Technical Strong</source>
        <translation>Technisch stark</translation>
    </message>
    <message>
        <source>Physical + Offensive</source>
        <translation>Körperlich + offensiv</translation>
    </message>
    <message>
        <source>Physical + Defensive</source>
        <translation>Körperlich + defensiv</translation>
    </message>
    <message>
        <source>Mental + Offensive</source>
        <translation>Mental + offensiv</translation>
    </message>
    <message>
        <source>Mental + Defensive</source>
        <translation>Mental + defensiv</translation>
    </message>
    <message>
        <source>PERSONAL DETAILS</source>
        <translation>PERSÖNLICHE DATEN</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Spitzname</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>City of Birth</source>
        <translation>Geburtsort</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationalität</translation>
    </message>
    <message>
        <source>(higher -&gt; better)</source>
        <translation>(höher = besser)</translation>
    </message>
    <message>
        <source>Confidence</source>
        <translation>Vertrauen</translation>
    </message>
    <message>
        <source>Reputation</source>
        <translation>Ruf</translation>
    </message>
    <message>
        <source>Tactic Adjustment</source>
        <translation>Taktische Anpassung</translation>
    </message>
    <message>
        <source>Player Preference</source>
        <translation>Spielertyp</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Vertrag</translation>
    </message>
    <message>
        <source>Current Team</source>
        <translation>Aktuelles Team</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>Gehalt</translation>
    </message>
    <message>
        <source>Contract Length</source>
        <translation>Vertragslaufzeit</translation>
    </message>
    <message>
        <source>ATTRIBUTES</source>
        <translation>ATTRIBUTE</translation>
    </message>
    <message>
        <source>Range:  1 -&gt; 20,  higher -&gt; better</source>
        <translation>Bereich: 1 bis 20, höher = besser</translation>
    </message>
    <message>
        <source>A human manager changes clubs through the available jobs</source>
        <translation>Ein menschlicher Manager wechselt den Verein über die offenen Stellen</translation>
    </message>
    <message>
        <source>Free Agent</source>
        <translation>Vereinslos</translation>
    </message>
    <message>
        <source>SAVE CHANGES</source>
        <translation>SPEICHERN</translation>
    </message>
</context>
<context>
    <name>PersonnelTable</name>
    <message>
        <source>JOB</source>
        <translation>POSTEN</translation>
    </message>
    <message>
        <source>AGE</source>
        <translation>ALT</translation>
    </message>
    <message>
        <source>SALARY</source>
        <translation>GEHALT</translation>
    </message>
    <message>
        <source>REPUT.</source>
        <translation>RUF</translation>
    </message>
    <message>
        <source>TACTICS</source>
        <translation>TAKTIK</translation>
    </message>
    <message>
        <source>TRAINING</source>
        <translation>TRAINING</translation>
    </message>
    <message>
        <source>PLAYER MNG.</source>
        <translation>SPIELERFÜHR.</translation>
    </message>
    <message>
        <source>EV. ABILITY</source>
        <translation>EINSCH. STÄRKE</translation>
    </message>
    <message>
        <source>EV. POTENTIAL</source>
        <translation>EINSCH. POTENZIAL</translation>
    </message>
    <message>
        <source>REGION</source>
        <translation>REGION</translation>
    </message>
    <message>
        <source>COACHING G</source>
        <translation>TRAINING T</translation>
    </message>
    <message>
        <source>COACHING DEF</source>
        <translation>TRAINING DEF</translation>
    </message>
    <message>
        <source>COACHING FOR</source>
        <translation>TRAINING STURM</translation>
    </message>
    <message>
        <source>COACHING PROSP.</source>
        <translation>TRAINING TALENTE</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>FROM-TO</source>
        <translation>VON-BIS</translation>
    </message>
    <message>
        <source>G</source>
        <translation>T</translation>
    </message>
    <message>
        <source>W</source>
        <translation>S</translation>
    </message>
    <message>
        <source>L</source>
        <translation>N</translation>
    </message>
    <message>
        <source>T</source>
        <translation>U</translation>
    </message>
    <message>
        <source>OTL</source>
        <translation>NV</translation>
    </message>
    <message>
        <source>PTS</source>
        <translation>Pkt</translation>
    </message>
    <message>
        <source>CHAMP</source>
        <translation>MEIST.</translation>
    </message>
    <message>
        <source>GMOY</source>
        <translation>MDJ</translation>
    </message>
    <message>
        <source>FIRED</source>
        <translation>ENTL.</translation>
    </message>
    <message>
        <source>TOTAL SALARY</source>
        <translation>GESAMTGEHALT</translation>
    </message>
    <message>
        <source>REPUTATION</source>
        <translation>RUF</translation>
    </message>
    <message>
        <source>NAT</source>
        <translation>NAT</translation>
    </message>
    <message>
        <source>CURRENT JOB</source>
        <translation>AKTUELLER POSTEN</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DAUER</translation>
    </message>
    <message>
        <source>EVALUATE ABILITY</source>
        <translation>STÄRKE EINSCHÄTZEN</translation>
    </message>
    <message>
        <source>EVALUATE POTENTIAL</source>
        <translation>EINSCH. POT.</translation>
    </message>
</context>
<context>
    <name>PlayerCareerstatsScreen</name>
    <message>
        <source>YEAR</source>
        <translation>JAHR</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>TEAM</translation>
    </message>
    <message>
        <source>LEAGUE</source>
        <translation>LIGA</translation>
    </message>
    <message>
        <source>AGE</source>
        <translation>ALT</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>Sp</translation>
    </message>
    <message>
        <source>G</source>
        <translation>T</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>PTS</source>
        <translation>Pkt</translation>
    </message>
    <message>
        <source>PIM</source>
        <translation>SM</translation>
    </message>
    <message>
        <source>+/-</source>
        <translation>+/-</translation>
    </message>
    <message>
        <source>PP G</source>
        <translation>ÜZ T</translation>
    </message>
    <message>
        <source>PP A</source>
        <translation>ÜZ A</translation>
    </message>
    <message>
        <source>SH G</source>
        <translation>UZ T</translation>
    </message>
    <message>
        <source>SH A</source>
        <translation>UZ A</translation>
    </message>
    <message>
        <source>LG</source>
        <translation>LIGA</translation>
    </message>
    <message>
        <source>GWG</source>
        <translation>SGT</translation>
    </message>
    <message>
        <source>SOG</source>
        <translation>PenT</translation>
    </message>
    <message>
        <source>FO</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>FO W</source>
        <translation>Bul G</translation>
    </message>
    <message>
        <source>FG</source>
        <translation>ET</translation>
    </message>
    <message>
        <source>H</source>
        <translation>Ch</translation>
    </message>
    <message>
        <source>GvA</source>
        <translation>ScV</translation>
    </message>
    <message>
        <source>TkA</source>
        <translation>ScG</translation>
    </message>
    <message>
        <source>SB</source>
        <translation>Blk</translation>
    </message>
    <message>
        <source>TOI</source>
        <translation>EZ</translation>
    </message>
    <message>
        <source>PPTOI</source>
        <translation>EZ ÜZ</translation>
    </message>
    <message>
        <source>SHTOI</source>
        <translation>EZ UZ</translation>
    </message>
    <message>
        <source>F</source>
        <translation>Kmp</translation>
    </message>
    <message>
        <source>FW</source>
        <translation>KG</translation>
    </message>
    <message>
        <source>AVR</source>
        <translation>Ø</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>W</source>
        <translation>S</translation>
    </message>
    <message>
        <source>L</source>
        <translation>N</translation>
    </message>
    <message>
        <source>T/OL</source>
        <translation>U/NV</translation>
    </message>
    <message>
        <source>ENG</source>
        <translation>LT</translation>
    </message>
    <message>
        <source>SO</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>GA</source>
        <translation>GT</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>SgG</translation>
    </message>
    <message>
        <source>GAA</source>
        <translation>GTS</translation>
    </message>
    <message>
        <source>SV%</source>
        <translation>SV%</translation>
    </message>
    <message>
        <source>BASIC</source>
        <translation>BASIS</translation>
    </message>
    <message>
        <source>EXPANDED 1</source>
        <translation>ERWEITERT 1</translation>
    </message>
    <message>
        <source>EXPANDED 2</source>
        <translation>ERWEITERT 2</translation>
    </message>
    <message>
        <source>Regular Season</source>
        <translation>Hauptrunde</translation>
    </message>
    <message>
        <source>Playoffs</source>
        <translation>Playoffs</translation>
    </message>
    <message>
        <source>Total </source>
        <translation>Gesamt </translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>GESAMT</translation>
    </message>
</context>
<context>
    <name>PlayerContractScreen</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Contract Length</source>
        <translation>Vertragslaufzeit</translation>
    </message>
    <message>
        <source>Contract Type</source>
        <translation>Vertragsart</translation>
    </message>
    <message>
        <source>Termination Clause</source>
        <translation>Ausstiegsklausel</translation>
    </message>
    <message>
        <source>No Trade Clause</source>
        <translation>No-Trade-Klausel</translation>
    </message>
    <message>
        <source>No Movement Clause</source>
        <translation>No-Movement-Klausel</translation>
    </message>
    <message>
        <source>CONTRACT DETAILS</source>
        <translation>VERTRAGSDETAILS</translation>
    </message>
    <message>
        <source>RENEWED CONTRACT DETAILS</source>
        <translation>VERLÄNGERTER VERTRAG</translation>
    </message>
    <message>
        <source>JUNIOR PREFERENCE</source>
        <translation>JUNIOREN-VORLIEBE</translation>
    </message>
    <message>
        <source>Standard Salary</source>
        <translation>Standardgehalt</translation>
    </message>
    <message>
        <source>Cap Hit</source>
        <translation>Cap Hit</translation>
    </message>
    <message>
        <source>Average Salary</source>
        <translation>Durchschnittsgehalt</translation>
    </message>
    <message>
        <source>YEAR</source>
        <translation>JAHR</translation>
    </message>
    <message>
        <source>MINORS SALARY</source>
        <translation>GEHALT FARMTEAM</translation>
    </message>
    <message>
        <source>RENEWED</source>
        <translation>VERL.</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>TEAM</translation>
    </message>
    <message>
        <source>M. SALARY</source>
        <translation>GEH. FARM</translation>
    </message>
    <message>
        <source>LEAGUE</source>
        <translation>LIGA</translation>
    </message>
    <message>
        <source>RIGHTS</source>
        <translation>RECHTE</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>DRAFT</translation>
    </message>
    <message>
        <source>RND</source>
        <translation>RD</translation>
    </message>
    <message>
        <source>PICK</source>
        <translation>PICK</translation>
    </message>
    <message>
        <source>OVER</source>
        <translation>GES.</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Vorliebe</translation>
    </message>
    <message>
        <source>%1 Salary</source>
        <translation>%1-Gehalt</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>PlayerEditScreen</name>
    <message>
        <source>Goalie</source>
        <translation>Torhüter</translation>
    </message>
    <message>
        <source>Left Defender</source>
        <translation>Linker Verteidiger</translation>
    </message>
    <message>
        <source>Right Defender</source>
        <translation>Rechter Verteidiger</translation>
    </message>
    <message>
        <source>Left Wing</source>
        <translation>Linker Flügel</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Right Wing</source>
        <translation>Rechter Flügel</translation>
    </message>
    <message>
        <source>HIDDEN ATTRIBUTES</source>
        <translation>VERBORGENE WERTE</translation>
    </message>
    <message>
        <source>MENTAL ATTRIBUTES</source>
        <translation>MENTALE WERTE</translation>
    </message>
    <message>
        <source>PHYSICAL ATTRIBUTES</source>
        <translation>PHYSISCHE WERTE</translation>
    </message>
    <message>
        <source>OFFENSIVE ATTRIBUTES</source>
        <translation>OFFENSIVE WERTE</translation>
    </message>
    <message>
        <source>DEFENSIVE ATTRIBUTES</source>
        <translation>DEFENSIVE WERTE</translation>
    </message>
    <message>
        <source>GOALIE ATTRIBUTES</source>
        <translation>TORHÜTERWERTE</translation>
    </message>
    <message>
        <source>PROFILE</source>
        <translation>PROFIL</translation>
    </message>
    <message>
        <source>RATINGS</source>
        <translation>WERTE</translation>
    </message>
    <message>
        <source>SCOUTING</source>
        <translation>SCOUTING</translation>
    </message>
    <message>
        <source>CONTRACT</source>
        <translation>VERTRAG</translation>
    </message>
    <message>
        <source>SEASON STATS</source>
        <translation>SAISON</translation>
    </message>
    <message>
        <source>CAREER STATS</source>
        <translation>KARRIERE</translation>
    </message>
    <message>
        <source>HISTORY</source>
        <translation>GESCHICHTE</translation>
    </message>
    <message>
        <source>EDIT PLAYER</source>
        <translation>BEARBEITEN</translation>
    </message>
    <message>
        <source>BIO / CONTRACT</source>
        <translation>BIO / VERTRAG</translation>
    </message>
    <message>
        <source>ATTRIBUTES</source>
        <translation>ATTRIBUTE</translation>
    </message>
    <message>
        <source>PERSONAL DETAILS</source>
        <translation>PERSÖNLICHE DATEN</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Spitzname</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>City of Birth</source>
        <translation>Geburtsort</translation>
    </message>
    <message>
        <source>Nationality One</source>
        <translation>Nationalität eins</translation>
    </message>
    <message>
        <source>Nationality Two</source>
        <translation>Nationalität zwei</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Shoots / Catches</source>
        <translation>Schusshand / Fanghand</translation>
    </message>
    <message>
        <source>Contentment</source>
        <translation>Zufriedenheit</translation>
    </message>
    <message>
        <source>Reputation</source>
        <translation>Ruf</translation>
    </message>
    <message>
        <source>POSITIONS</source>
        <translation>POSITIONEN</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Standard Salary</source>
        <translation>Standardgehalt</translation>
    </message>
    <message>
        <source>Salary (Minors)</source>
        <translation>Gehalt (Farmteam)</translation>
    </message>
    <message>
        <source>Current Team</source>
        <translation>Aktuelles Team</translation>
    </message>
    <message>
        <source>Contracted To</source>
        <translation>Unter Vertrag bei</translation>
    </message>
    <message>
        <source>Term. Clause</source>
        <translation>Ausstiegsklausel</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>No Trade Clause</source>
        <translation>No-Trade-Klausel</translation>
    </message>
    <message>
        <source>No Movement Clause</source>
        <translation>No-Movement-Klausel</translation>
    </message>
    <message>
        <source>LEAGUE RIGHTS</source>
        <translation>LIGARECHTE</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Vereinslos</translation>
    </message>
    <message>
        <source>The disabled options are only available on Jul. 1st.</source>
        <translation>Die ausgegrauten Optionen gibt es nur am 1. Juli.</translation>
    </message>
    <message>
        <source>Free Agent</source>
        <translation>Vereinslos</translation>
    </message>
    <message>
        <source>Nothing was saved: a current contract needs a salary for at least one year.</source>
        <translation>Nichts gespeichert: Ein laufender Vertrag braucht ein Gehalt für mindestens ein Jahr.</translation>
    </message>
    <message>
        <source>SAVE CHANGES</source>
        <translation>SPEICHERN</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>Rechtshänder</translation>
    </message>
</context>
<context>
    <name>PlayerFilter</name>
    <message>
        <source>Filter: All</source>
        <translation>Filter: Alle</translation>
    </message>
    <message>
        <source>Filter: Goalie</source>
        <translation>Filter: Torhüter</translation>
    </message>
    <message>
        <source>Filter: Skater</source>
        <translation>Filter: Feldspieler</translation>
    </message>
    <message>
        <source>Filter: Defense</source>
        <translation>Filter: Verteidigung</translation>
    </message>
    <message>
        <source>Filter: Offense</source>
        <translation>Filter: Sturm</translation>
    </message>
    <message>
        <source>Filter: Left Defense</source>
        <translation>Filter: Linke Verteidigung</translation>
    </message>
    <message>
        <source>Filter: Right Defense</source>
        <translation>Filter: Rechte Verteidigung</translation>
    </message>
    <message>
        <source>Filter: Left Wing</source>
        <translation>Filter: Linksaußen</translation>
    </message>
    <message>
        <source>Filter: Center</source>
        <translation>Filter: Center</translation>
    </message>
    <message>
        <source>Filter: Right Wing</source>
        <translation>Filter: Rechtsaußen</translation>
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
        <translation>WERTE</translation>
    </message>
    <message>
        <source>SCOUTING</source>
        <translation>SCOUTING</translation>
    </message>
    <message>
        <source>CONTRACT</source>
        <translation>VERTRAG</translation>
    </message>
    <message>
        <source>SEASON STATS</source>
        <translation>SAISON</translation>
    </message>
    <message>
        <source>CAREER STATS</source>
        <translation>KARRIERE</translation>
    </message>
    <message>
        <source>HISTORY</source>
        <translation>GESCHICHTE</translation>
    </message>
    <message>
        <source>EDIT PLAYER</source>
        <translation>BEARBEITEN</translation>
    </message>
    <message>
        <source>to Goalie</source>
        <translation>zum Torhüter</translation>
    </message>
    <message>
        <source>to Left Defense</source>
        <translation>zum linken Verteidiger</translation>
    </message>
    <message>
        <source>to Right Defense</source>
        <translation>zum rechten Verteidiger</translation>
    </message>
    <message>
        <source>to Left Wing</source>
        <translation>zum linken Flügel</translation>
    </message>
    <message>
        <source>to Center</source>
        <translation>zum Center</translation>
    </message>
    <message>
        <source>to Right Wing</source>
        <translation>zum rechten Flügel</translation>
    </message>
    <message>
        <source>Remove From Shortl.</source>
        <translation>Von Beob.-Liste entfernen</translation>
    </message>
    <message>
        <source>Add To Shortlist</source>
        <translation>Auf Beobachtungsliste</translation>
    </message>
    <message>
        <source>Assign Scout</source>
        <translation>Scout einsetzen</translation>
    </message>
    <message>
        <source>Offer Contract</source>
        <translation>Vertrag anbieten</translation>
    </message>
    <message>
        <source>Make Trade Offer</source>
        <translation>Tauschangebot machen</translation>
    </message>
    <message>
        <source>Make Transfer Offer</source>
        <translation>Transferangebot machen</translation>
    </message>
    <message>
        <source>Offer New Contract</source>
        <translation>Neuen Vertrag anbieten</translation>
    </message>
    <message>
        <source>Change Team Role</source>
        <translation>Rolle im Team ändern</translation>
    </message>
    <message>
        <source>To Active Roster</source>
        <translation>In den aktiven Kader</translation>
    </message>
    <message>
        <source>Move To Reserve</source>
        <translation>In die Reserve</translation>
    </message>
    <message>
        <source>To %1 (%2)</source>
        <translation>Zu %1 (%2)</translation>
    </message>
    <message>
        <source>Assign to %1 (%2)</source>
        <translation>%1 (%2) zuteilen</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>This player has already been heavily scouted.</source>
        <translation>Dieser Spieler wurde bereits ausgiebig gescoutet.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Too many Foreigners on the Active Roster.</source>
        <translation>Zu viele Ausländer im aktiven Kader.</translation>
    </message>
    <message>
        <source>PERSONAL DETAILS</source>
        <translation>PERSÖNLICHE DATEN</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Spitzname</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>City of Birth</source>
        <translation>Geburtsort</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationalität</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Happiness</source>
        <translation>Zufriedenheit</translation>
    </message>
    <message>
        <source>Team Role</source>
        <translation>Rolle im Team</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>Gehalt</translation>
    </message>
    <message>
        <source>Contract Expiry</source>
        <translation>Vertragsende</translation>
    </message>
    <message>
        <source>Waiver Eligible</source>
        <translation>Waiver-pflichtig</translation>
    </message>
    <message>
        <source>FA Type</source>
        <translation>Free-Agent-Status</translation>
    </message>
    <message>
        <source>Pr. Team Role</source>
        <translation>Zugesagte Rolle</translation>
    </message>
    <message>
        <source>Minor Option</source>
        <translation>Farmteam-Option</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STATUS</translation>
    </message>
    <message>
        <source>Health Status</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Fitness</translation>
    </message>
    <message>
        <source>Date of Injury</source>
        <translation>Verletzt seit</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Recovery Time</source>
        <translation>Ausfallzeit</translation>
    </message>
    <message>
        <source>Shoots</source>
        <translation>Schießt</translation>
    </message>
    <message>
        <source>Catches</source>
        <translation>Fanghand</translation>
    </message>
    <message>
        <source>Retired</source>
        <translation>Im Ruhestand</translation>
    </message>
    <message>
        <source>Free Agent</source>
        <translation>Vereinslos</translation>
    </message>
    <message>
        <source>, Renewed: </source>
        <translation>, verlängert: </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Unrestricted FA</source>
        <translation>Uneingeschr. FA</translation>
    </message>
    <message>
        <source>Restricted FA</source>
        <translation>Eingeschr. FA</translation>
    </message>
    <message>
        <source>Career Ending</source>
        <translation>Karriereende</translation>
    </message>
    <message>
        <source>SET POSITION TO...</source>
        <translation>POSITION SETZEN...</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>AKTION</translation>
    </message>
    <message>
        <source>Manage Transactions is set to AI!</source>
        <translation>Transaktionen werden von der KI verwaltet!</translation>
    </message>
</context>
<context>
    <name>PlayerHistoryScreen</name>
    <message>
        <source>Picked from Waiver</source>
        <translation>Vom Waiver geholt</translation>
    </message>
    <message>
        <source>Becomes Free Agent</source>
        <translation>Wird Free Agent</translation>
    </message>
    <message>
        <source>To Injury Reserve List</source>
        <translation>Auf die Verletztenliste</translation>
    </message>
    <message>
        <source>From Injury Reserve List</source>
        <translation>Von der Verletztenliste</translation>
    </message>
    <message>
        <source>TRANSACTIONS</source>
        <translation>TRANSAKTIONEN</translation>
    </message>
    <message>
        <source>AWARDS</source>
        <translation>TROPHÄEN</translation>
    </message>
    <message>
        <source>INJURIES</source>
        <translation>VERLETZUNGEN</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>League</source>
        <translation>Liga</translation>
    </message>
    <message>
        <source>Award</source>
        <translation>Trophäe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Injury</source>
        <translation>Verletzung</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Free Agent</source>
        <translation>Vereinslos</translation>
    </message>
    <message>
        <source>Trade (from %1)</source>
        <translation>Trade (von %1)</translation>
    </message>
    <message>
        <source>Contract Extension</source>
        <translation>Vertragsverlängerung</translation>
    </message>
    <message>
        <source>Tryout Player</source>
        <translation>Probespieler</translation>
    </message>
    <message>
        <source>Old Team</source>
        <translation>Altes Team</translation>
    </message>
    <message>
        <source>New Team</source>
        <translation>Neues Team</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transaktion</translation>
    </message>
</context>
<context>
    <name>PlayerInfoBox</name>
    <message>
        <source>PLAYER INFO</source>
        <translation>SPIELERINFO</translation>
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
        <translation>Team</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Jersey Number</source>
        <translation>Trikotnummer</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Birthplace</source>
        <translation>Geburtsort</translation>
    </message>
    <message>
        <source>Shots</source>
        <translation>Schüsse</translation>
    </message>
    <message>
        <source>Catches</source>
        <translation>Fanghand</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Tore</translation>
    </message>
    <message>
        <source>Assists</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Niederlagen</translation>
    </message>
    <message>
        <source>Save %</source>
        <translation>Fangquote</translation>
    </message>
</context>
<context>
    <name>PlayerInfoScreen</name>
    <message>
        <source>POSITION RATINGS</source>
        <translation>STÄRKE JE POSITION</translation>
    </message>
    <message>
        <source>Ability</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Potential</source>
        <translation>Potenzial</translation>
    </message>
    <message>
        <source>RATINGS</source>
        <translation>WERTE</translation>
    </message>
    <message>
        <source>No info available</source>
        <translation>Keine Angaben</translation>
    </message>
    <message>
        <source>SPLIT</source>
        <translation>AUFTEILUNG</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>Sp</translation>
    </message>
    <message>
        <source>G</source>
        <translation>T</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>PTS</source>
        <translation>Pkt</translation>
    </message>
    <message>
        <source>+/-</source>
        <translation>+/-</translation>
    </message>
    <message>
        <source>PIM</source>
        <translation>SM</translation>
    </message>
    <message>
        <source>PPG</source>
        <translation>ÜZT</translation>
    </message>
    <message>
        <source>PPA</source>
        <translation>ÜZA</translation>
    </message>
    <message>
        <source>SHG</source>
        <translation>UZT</translation>
    </message>
    <message>
        <source>SHA</source>
        <translation>UZA</translation>
    </message>
    <message>
        <source>FO%</source>
        <translation>Bul%</translation>
    </message>
    <message>
        <source>S%</source>
        <translation>Sch%</translation>
    </message>
    <message>
        <source>W</source>
        <translation>S</translation>
    </message>
    <message>
        <source>L</source>
        <translation>N</translation>
    </message>
    <message>
        <source>T</source>
        <translation>U</translation>
    </message>
    <message>
        <source>MIN</source>
        <translation>MIN</translation>
    </message>
    <message>
        <source>GA</source>
        <translation>GT</translation>
    </message>
    <message>
        <source>GAA</source>
        <translation>GTS</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>SgG</translation>
    </message>
    <message>
        <source>SV</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>SV%</source>
        <translation>SV%</translation>
    </message>
    <message>
        <source>SO</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Heim</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Auswärts</translation>
    </message>
    <message>
        <source>LAST 4</source>
        <translation>LETZTE 4</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>TEAM</translation>
    </message>
    <message>
        <source>LG</source>
        <translation>LIGA</translation>
    </message>
    <message>
        <source>AGE</source>
        <translation>ALTER</translation>
    </message>
    <message>
        <source>GWG</source>
        <translation>SGT</translation>
    </message>
    <message>
        <source>GTG</source>
        <translation>AT</translation>
    </message>
    <message>
        <source>LAST 4 </source>
        <translation>LETZTE 4 </translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
</context>
<context>
    <name>PlayerListContent</name>
    <message>
        <source>Draft Info</source>
        <translation>Draft-Infos</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Contract</source>
        <translation>Vertrag</translation>
    </message>
    <message>
        <source>Health Status</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Skater Ratings</source>
        <translation>Feldspieler-Werte</translation>
    </message>
    <message>
        <source>Goalie Ratings</source>
        <translation>Torhüter-Werte</translation>
    </message>
    <message>
        <source>Mental Ratings</source>
        <translation>Mentale Werte</translation>
    </message>
    <message>
        <source>Physical Ratings</source>
        <translation>Physische Werte</translation>
    </message>
    <message>
        <source>Offensive Ratings</source>
        <translation>Offensive Werte</translation>
    </message>
    <message>
        <source>Defensive Ratings</source>
        <translation>Defensive Werte</translation>
    </message>
    <message>
        <source>Skater Stats 1</source>
        <translation>Feldspieler 1</translation>
    </message>
    <message>
        <source>Skater Stats 2</source>
        <translation>Feldspieler 2</translation>
    </message>
    <message>
        <source>Skater Stats 3</source>
        <translation>Feldspieler 3</translation>
    </message>
    <message>
        <source>Goalie Stats</source>
        <translation>Torhüterstatistik</translation>
    </message>
    <message>
        <source>Regular Season</source>
        <translation>Hauptrunde</translation>
    </message>
    <message>
        <source>Playoffs</source>
        <translation>Playoffs</translation>
    </message>
</context>
<context>
    <name>PlayerRatingsScreen</name>
    <message>
        <source>Aggression</source>
        <translation>Aggressivität</translation>
    </message>
    <message>
        <source>Bravery</source>
        <translation>Mut</translation>
    </message>
    <message>
        <source>Determination</source>
        <translation>Entschlossenheit</translation>
    </message>
    <message>
        <source>Team Player</source>
        <translation>Teamgeist</translation>
    </message>
    <message>
        <source>Leadership</source>
        <translation>Führungsqualität</translation>
    </message>
    <message>
        <source>Temperament</source>
        <translation>Temperament</translation>
    </message>
    <message>
        <source>Coachability</source>
        <translation>Lernbereitschaft</translation>
    </message>
    <message>
        <source>Stamina</source>
        <translation>Ausdauer</translation>
    </message>
    <message>
        <source>Mental Toughness</source>
        <translation>Mentale Stärke</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Antritt</translation>
    </message>
    <message>
        <source>Agility</source>
        <translation>Beweglichkeit</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Schnelligkeit</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>Fighting</source>
        <translation>Faustkampf</translation>
    </message>
    <message>
        <source>Screening</source>
        <translation>Sicht nehmen</translation>
    </message>
    <message>
        <source>Getting Open</source>
        <translation>Freilaufen</translation>
    </message>
    <message>
        <source>Passing</source>
        <translation>Passspiel</translation>
    </message>
    <message>
        <source>Puckhandling</source>
        <translation>Scheibenführung</translation>
    </message>
    <message>
        <source>Shooting Accuracy</source>
        <translation>Schussgenauigkeit</translation>
    </message>
    <message>
        <source>Shooting Range</source>
        <translation>Schussreichweite</translation>
    </message>
    <message>
        <source>Offensive Read</source>
        <translation>Offensives Spielverständnis</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Checken</translation>
    </message>
    <message>
        <source>Faceoffs</source>
        <translation>Bullys</translation>
    </message>
    <message>
        <source>Hitting</source>
        <translation>Körperchecks</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Stellungsspiel</translation>
    </message>
    <message>
        <source>Shot Blocking</source>
        <translation>Schüsse blocken</translation>
    </message>
    <message>
        <source>Pokechecking</source>
        <translation>Stockcheck</translation>
    </message>
    <message>
        <source>Defensive Read</source>
        <translation>Defensives Spielverständnis</translation>
    </message>
    <message>
        <source>Pokecheck</source>
        <translation>Stockcheck</translation>
    </message>
    <message>
        <source>Blocker</source>
        <translation>Stockhand</translation>
    </message>
    <message>
        <source>Glove</source>
        <translation>Fanghand</translation>
    </message>
    <message>
        <source>Rebound</source>
        <translation>Abpraller</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Erholung</translation>
    </message>
    <message>
        <source>Low Shots</source>
        <translation>Flache Schüsse</translation>
    </message>
    <message>
        <source>Skating</source>
        <translation>Eislaufen</translation>
    </message>
    <message>
        <source>Reflexes</source>
        <translation>Reflexe</translation>
    </message>
    <message>
        <source>MENTAL RATINGS</source>
        <translation>MENTALE WERTE</translation>
    </message>
    <message>
        <source>GOALIE RATINGS</source>
        <translation>TORHÜTERWERTE</translation>
    </message>
    <message>
        <source>PHYSICAL RATINGS</source>
        <translation>PHYSISCHE WERTE</translation>
    </message>
    <message>
        <source>OFFENSIVE RATINGS</source>
        <translation>OFFENSIVE WERTE</translation>
    </message>
    <message>
        <source>DEFENSIVE RATINGS</source>
        <translation>DEFENSIVE WERTE</translation>
    </message>
    <message>
        <source>POSITIONS</source>
        <translation>POSITIONEN</translation>
    </message>
    <message>
        <source>Left Wing</source>
        <translation>Linker Flügel</translation>
    </message>
    <message>
        <source>Ability</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Potential</source>
        <translation>Potenzial</translation>
    </message>
</context>
<context>
    <name>PlayerScoutingScreen</name>
    <message>
        <source>PERSONALITY</source>
        <translation>PERSÖNLICHKEIT</translation>
    </message>
    <message>
        <source>STRENGTHS</source>
        <translation>STÄRKEN</translation>
    </message>
    <message>
        <source>WEAKNESSES</source>
        <translation>SCHWÄCHEN</translation>
    </message>
    <message>
        <source>ABILITY</source>
        <translation>STÄRKE</translation>
    </message>
    <message>
        <source>POTENTIAL</source>
        <translation>POTENZIAL</translation>
    </message>
    <message>
        <source>CURRENT ROLE</source>
        <translation>AKTUELLE ROLLE</translation>
    </message>
    <message>
        <source>REPORT INFO</source>
        <translation>BERICHTSINFO</translation>
    </message>
    <message>
        <source>No Info Available</source>
        <translation>Keine Informationen verfügbar</translation>
    </message>
</context>
<context>
    <name>PlayerSeasonstatsScreen</name>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Heim</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Auswärts</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>Sp</translation>
    </message>
    <message>
        <source>G</source>
        <translation>T</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>PTS</source>
        <translation>Pkt</translation>
    </message>
    <message>
        <source>+/-</source>
        <translation>+/-</translation>
    </message>
    <message>
        <source>PIM</source>
        <translation>SM</translation>
    </message>
    <message>
        <source>PPG</source>
        <translation>ÜZT</translation>
    </message>
    <message>
        <source>PPA</source>
        <translation>ÜZA</translation>
    </message>
    <message>
        <source>SHG</source>
        <translation>UZT</translation>
    </message>
    <message>
        <source>SHA</source>
        <translation>UZA</translation>
    </message>
    <message>
        <source>GvA</source>
        <translation>ScV</translation>
    </message>
    <message>
        <source>TkA</source>
        <translation>ScG</translation>
    </message>
    <message>
        <source>FO</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>FO%</source>
        <translation>Bul%</translation>
    </message>
    <message>
        <source>S</source>
        <translation>Sch</translation>
    </message>
    <message>
        <source>S%</source>
        <translation>Sch%</translation>
    </message>
    <message>
        <source>SB</source>
        <translation>Blk</translation>
    </message>
    <message>
        <source>SHIFT</source>
        <translation>WECHSEL</translation>
    </message>
    <message>
        <source>HITS</source>
        <translation>CHECKS</translation>
    </message>
    <message>
        <source>F</source>
        <translation>Kmp</translation>
    </message>
    <message>
        <source>FW</source>
        <translation>KG</translation>
    </message>
    <message>
        <source>FG</source>
        <translation>ET</translation>
    </message>
    <message>
        <source>GWG</source>
        <translation>SGT</translation>
    </message>
    <message>
        <source>SOG</source>
        <translation>PenT</translation>
    </message>
    <message>
        <source>GT ES</source>
        <translation>EZ GZ</translation>
    </message>
    <message>
        <source>GT PP</source>
        <translation>EZ ÜZ</translation>
    </message>
    <message>
        <source>GT SH</source>
        <translation>EZ UZ</translation>
    </message>
    <message>
        <source>ATOI</source>
        <translation>Ø EZ</translation>
    </message>
    <message>
        <source>PDO</source>
        <translation>PDO</translation>
    </message>
    <message>
        <source>Cor. ON</source>
        <translation>Cor. AN</translation>
    </message>
    <message>
        <source>Cor. OFF</source>
        <translation>Cor. AUS</translation>
    </message>
    <message>
        <source>Cor. Rel.</source>
        <translation>Cor. rel.</translation>
    </message>
    <message>
        <source>Fen. ON</source>
        <translation>Fen. AN</translation>
    </message>
    <message>
        <source>Fen. OFF</source>
        <translation>Fen. AUS</translation>
    </message>
    <message>
        <source>Fen. Rel.</source>
        <translation>Fen. rel.</translation>
    </message>
    <message>
        <source>GF60</source>
        <translation>T60</translation>
    </message>
    <message>
        <source>GA60</source>
        <translation>GT60</translation>
    </message>
    <message>
        <source>SF60</source>
        <translation>Sch60</translation>
    </message>
    <message>
        <source>SA60</source>
        <translation>SgG60</translation>
    </message>
    <message>
        <source>W</source>
        <translation>S</translation>
    </message>
    <message>
        <source>L</source>
        <translation>N</translation>
    </message>
    <message>
        <source>OT</source>
        <translation>NV</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>SgG</translation>
    </message>
    <message>
        <source>GA</source>
        <translation>GT</translation>
    </message>
    <message>
        <source>GAA</source>
        <translation>GTS</translation>
    </message>
    <message>
        <source>SO</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>Sv</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Sv%</source>
        <translation>Fq%</translation>
    </message>
    <message>
        <source>MIN</source>
        <translation>MIN</translation>
    </message>
    <message>
        <source>SPLIT</source>
        <translation>AUFTEILUNG</translation>
    </message>
</context>
<context>
    <name>PlayerStatsBox</name>
    <message>
        <source>PLAYER STATS</source>
        <translation>SPIELERSTATISTIK</translation>
    </message>
    <message>
        <source>Skater Stats 1</source>
        <translation>Feldspieler 1</translation>
    </message>
    <message>
        <source>Skater Stats 2</source>
        <translation>Feldspieler 2</translation>
    </message>
    <message>
        <source>Goalie Stats</source>
        <translation>Torhüterstatistik</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>SF</source>
        <translation>SF</translation>
    </message>
    <message>
        <source>G</source>
        <translation>T</translation>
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
        <translation>Sch</translation>
    </message>
    <message>
        <source>SM</source>
        <translation>SchD</translation>
    </message>
    <message>
        <source>SB</source>
        <translation>Blk</translation>
    </message>
    <message>
        <source>PIM</source>
        <translation>SM</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>TkA</source>
        <translation>ScG</translation>
    </message>
    <message>
        <source>GvA</source>
        <translation>ScV</translation>
    </message>
    <message>
        <source>SHF</source>
        <translation>Wech</translation>
    </message>
    <message>
        <source>TOT</source>
        <translation>GES</translation>
    </message>
    <message>
        <source>PP</source>
        <translation>ÜZ</translation>
    </message>
    <message>
        <source>SH</source>
        <translation>UZ</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>GZ</translation>
    </message>
    <message>
        <source>FOW</source>
        <translation>BG</translation>
    </message>
    <message>
        <source>FOL</source>
        <translation>BV</translation>
    </message>
    <message>
        <source>FO%</source>
        <translation>B%</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>SgG</translation>
    </message>
    <message>
        <source>GA</source>
        <translation>GT</translation>
    </message>
    <message>
        <source>SV</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>SV%</source>
        <translation>SV%</translation>
    </message>
    <message>
        <source>TOI</source>
        <translation>EZ</translation>
    </message>
</context>
<context>
    <name>PlayerTable</name>
    <message>
        <source>%1 against the cap while he plays for %2</source>
        <translation>%1 zählen gegen die Gehaltsobergrenze, solange er für %2 spielt</translation>
    </message>
    <message>
        <source>%1 (%2 left)</source>
        <translation>%1 (noch %2)</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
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
        <translation>ZUF</translation>
    </message>
    <message>
        <source>AGE</source>
        <translation>ALT</translation>
    </message>
    <message>
        <source>FIT.</source>
        <translation>FIT.</translation>
    </message>
    <message>
        <source>NR</source>
        <translation>NR</translation>
    </message>
    <message>
        <source>TRAINING</source>
        <translation>TRAINING</translation>
    </message>
    <message>
        <source>CON.</source>
        <translation>VTR.</translation>
    </message>
    <message>
        <source>LENGTH</source>
        <translation>DAUER</translation>
    </message>
    <message>
        <source>CAPHIT</source>
        <translation>CAPHIT</translation>
    </message>
    <message>
        <source>SALARY</source>
        <translation>GEHALT</translation>
    </message>
    <message>
        <source>WAIV</source>
        <translation>WAIV</translation>
    </message>
    <message>
        <source>ABILITY</source>
        <translation>STÄRKE</translation>
    </message>
    <message>
        <source>POTENTIAL</source>
        <translation>POTENZIAL</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OffMen</source>
        <translation>OffMen</translation>
    </message>
    <message>
        <source>OffSki</source>
        <translation>OffTec</translation>
    </message>
    <message>
        <source>DefMen</source>
        <translation>DefMen</translation>
    </message>
    <message>
        <source>DefSki</source>
        <translation>DefTec</translation>
    </message>
    <message>
        <source>PhyNSka</source>
        <translation>PhyoE</translation>
    </message>
    <message>
        <source>PhySka</source>
        <translation>PhyE</translation>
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
        <translation>TorMen</translation>
    </message>
    <message>
        <source>GoaSki</source>
        <translation>TorTec</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>C</source>
        <translation>K</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>TEAM</translation>
    </message>
    <message>
        <source>PREFERENCE</source>
        <translation>PRÄFERENZ</translation>
    </message>
    <message>
        <source>SIGNING DEADLINE</source>
        <translation>UNTERSCHRIFT BIS</translation>
    </message>
    <message>
        <source>PICK</source>
        <translation>PICK</translation>
    </message>
    <message>
        <source>Free Agent</source>
        <translation>Vereinslos</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>LST</translation>
    </message>
    <message>
        <source>HEIGHT</source>
        <translation>GRÖSSE</translation>
    </message>
    <message>
        <source>WEIGHT</source>
        <translation>GEWICHT</translation>
    </message>
    <message>
        <source>LEAGUE</source>
        <translation>LIGA</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>SPIELER</translation>
    </message>
    <message>
        <source>FROM-TO</source>
        <translation>VON-BIS</translation>
    </message>
    <message>
        <source>AVR</source>
        <translation>Ø</translation>
    </message>
    <message>
        <source>ROUND</source>
        <translation>RUNDE</translation>
    </message>
    <message>
        <source>NATION</source>
        <translation>LAND</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>Sp</translation>
    </message>
    <message>
        <source>DRAFTED FROM</source>
        <translation>GEDRAFTET VON</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>FIT</translation>
    </message>
    <message>
        <source>ABI</source>
        <translation>STÄ</translation>
    </message>
    <message>
        <source>POT</source>
        <translation>POT</translation>
    </message>
    <message>
        <source>SKA</source>
        <translation>EIS</translation>
    </message>
    <message>
        <source>SHO</source>
        <translation>SCH</translation>
    </message>
    <message>
        <source>PUC</source>
        <translation>SCF</translation>
    </message>
    <message>
        <source>PLA</source>
        <translation>SPA</translation>
    </message>
    <message>
        <source>DEF</source>
        <translation>DEF</translation>
    </message>
    <message>
        <source>FAC</source>
        <translation>BUL</translation>
    </message>
    <message>
        <source>PHY</source>
        <translation>PHY</translation>
    </message>
    <message>
        <source>FIG</source>
        <translation>KMP</translation>
    </message>
    <message>
        <source>CON</source>
        <translation>KON</translation>
    </message>
    <message>
        <source>CHA</source>
        <translation>CHA</translation>
    </message>
    <message>
        <source>HOS</source>
        <translation>SPV</translation>
    </message>
    <message>
        <source>GSKA</source>
        <translation>TEIS</translation>
    </message>
    <message>
        <source>GTEC</source>
        <translation>TTEC</translation>
    </message>
    <message>
        <source>GPOS</source>
        <translation>TPOS</translation>
    </message>
    <message>
        <source>GREF</source>
        <translation>TREF</translation>
    </message>
    <message>
        <source>GREB</source>
        <translation>TABP</translation>
    </message>
    <message>
        <source>GHIS</source>
        <translation>THOC</translation>
    </message>
    <message>
        <source>GLOS</source>
        <translation>TFLA</translation>
    </message>
    <message>
        <source>GCON</source>
        <translation>TKON</translation>
    </message>
    <message>
        <source>GCHA</source>
        <translation>TCHA</translation>
    </message>
    <message>
        <source>AGG</source>
        <translation>AGG</translation>
    </message>
    <message>
        <source>BRA</source>
        <translation>MUT</translation>
    </message>
    <message>
        <source>DET</source>
        <translation>ENT</translation>
    </message>
    <message>
        <source>TPL</source>
        <translation>TSP</translation>
    </message>
    <message>
        <source>LEA</source>
        <translation>FÜH</translation>
    </message>
    <message>
        <source>TEM</source>
        <translation>TEM</translation>
    </message>
    <message>
        <source>COA</source>
        <translation>LER</translation>
    </message>
    <message>
        <source>GMEN</source>
        <translation>TMEN</translation>
    </message>
    <message>
        <source>GSTA</source>
        <translation>TAUS</translation>
    </message>
    <message>
        <source>ACC</source>
        <translation>ANT</translation>
    </message>
    <message>
        <source>AGI</source>
        <translation>BEW</translation>
    </message>
    <message>
        <source>BAL</source>
        <translation>GLG</translation>
    </message>
    <message>
        <source>SPE</source>
        <translation>SCN</translation>
    </message>
    <message>
        <source>STA</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>STR</source>
        <translation>KRA</translation>
    </message>
    <message>
        <source>SCR</source>
        <translation>SIN</translation>
    </message>
    <message>
        <source>GOP</source>
        <translation>FRL</translation>
    </message>
    <message>
        <source>PAS</source>
        <translation>PAS</translation>
    </message>
    <message>
        <source>SAC</source>
        <translation>SGN</translation>
    </message>
    <message>
        <source>SRA</source>
        <translation>SRW</translation>
    </message>
    <message>
        <source>ORE</source>
        <translation>OSV</translation>
    </message>
    <message>
        <source>CHE</source>
        <translation>CHK</translation>
    </message>
    <message>
        <source>HIT</source>
        <translation>KÖR</translation>
    </message>
    <message>
        <source>SBL</source>
        <translation>BLO</translation>
    </message>
    <message>
        <source>PCH</source>
        <translation>STC</translation>
    </message>
    <message>
        <source>DRE</source>
        <translation>DSV</translation>
    </message>
    <message>
        <source>DAYS</source>
        <translation>TAGE</translation>
    </message>
    <message>
        <source>DTD%</source>
        <translation>TT%</translation>
    </message>
    <message>
        <source>INJURY</source>
        <translation>VERLETZUNG</translation>
    </message>
    <message>
        <source>BODY PART</source>
        <translation>KÖRPERTEIL</translation>
    </message>
    <message>
        <source>MIN DAYS</source>
        <translation>MIN. TAGE</translation>
    </message>
    <message>
        <source>MAX DAYS</source>
        <translation>MAX. TAGE</translation>
    </message>
    <message>
        <source>CTR</source>
        <translation>ZÄH</translation>
    </message>
    <message>
        <source>CONTR. TO</source>
        <translation>VERTR. BEI</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYP</translation>
    </message>
    <message>
        <source>PR. ROLE</source>
        <translation>PR. ROLLE</translation>
    </message>
    <message>
        <source>TERM. CL.</source>
        <translation>AUSST.KL.</translation>
    </message>
    <message>
        <source>NTC</source>
        <translation>NTC</translation>
    </message>
    <message>
        <source>NMC</source>
        <translation>NMC</translation>
    </message>
    <message>
        <source>MINOR OPT.</source>
        <translation>FARM-OPT.</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>WERT</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Round %1, Pick %2, Overall: %3, Year: %4</source>
        <translation>Runde %1, Pick %2, gesamt: %3, Jahr: %4</translation>
    </message>
    <message>
        <source>G</source>
        <translation>T</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>PTS</source>
        <translation>Pkt</translation>
    </message>
    <message>
        <source>PIM</source>
        <translation>SM</translation>
    </message>
    <message>
        <source>+/-</source>
        <translation>+/-</translation>
    </message>
    <message>
        <source>PP G</source>
        <translation>ÜZ T</translation>
    </message>
    <message>
        <source>PP A</source>
        <translation>ÜZ A</translation>
    </message>
    <message>
        <source>SH G</source>
        <translation>UZ T</translation>
    </message>
    <message>
        <source>SH A</source>
        <translation>UZ A</translation>
    </message>
    <message>
        <source>GWG</source>
        <translation>SGT</translation>
    </message>
    <message>
        <source>SOG</source>
        <translation>PenT</translation>
    </message>
    <message>
        <source>FO</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>FO W</source>
        <translation>Bul G</translation>
    </message>
    <message>
        <source>FG</source>
        <translation>ET</translation>
    </message>
    <message>
        <source>H</source>
        <translation>Ch</translation>
    </message>
    <message>
        <source>GvA</source>
        <translation>ScV</translation>
    </message>
    <message>
        <source>TkA</source>
        <translation>ScG</translation>
    </message>
    <message>
        <source>SB</source>
        <translation>Blk</translation>
    </message>
    <message>
        <source>MIN</source>
        <translation>MIN</translation>
    </message>
    <message>
        <source>W</source>
        <translation>S</translation>
    </message>
    <message>
        <source>L</source>
        <translation>N</translation>
    </message>
    <message>
        <source>T/OL</source>
        <translation>U/NV</translation>
    </message>
    <message>
        <source>ENG</source>
        <translation>LT</translation>
    </message>
    <message>
        <source>SO</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>GA</source>
        <translation>GT</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>SgG</translation>
    </message>
    <message>
        <source>GAA</source>
        <translation>GTS</translation>
    </message>
    <message>
        <source>SV%</source>
        <translation>SV%</translation>
    </message>
    <message>
        <source>P</source>
        <translation>Pkt</translation>
    </message>
    <message>
        <source>HITS</source>
        <translation>CHECKS</translation>
    </message>
    <message>
        <source>OT</source>
        <translation>NV</translation>
    </message>
    <message>
        <source>PPG</source>
        <translation>ÜZT</translation>
    </message>
    <message>
        <source>PPA</source>
        <translation>ÜZA</translation>
    </message>
    <message>
        <source>SHG</source>
        <translation>UZT</translation>
    </message>
    <message>
        <source>SHA</source>
        <translation>UZA</translation>
    </message>
    <message>
        <source>FO%</source>
        <translation>B%</translation>
    </message>
    <message>
        <source>S</source>
        <translation>Sch</translation>
    </message>
    <message>
        <source>S%</source>
        <translation>Sch%</translation>
    </message>
    <message>
        <source>SHIFTS</source>
        <translation>WECHSEL</translation>
    </message>
    <message>
        <source>F</source>
        <translation>Kmp</translation>
    </message>
    <message>
        <source>FW</source>
        <translation>KG</translation>
    </message>
    <message>
        <source>TOIES</source>
        <translation>EZ GZ</translation>
    </message>
    <message>
        <source>TOIPP</source>
        <translation>EZ ÜZ</translation>
    </message>
    <message>
        <source>TOISH</source>
        <translation>EZ UZ</translation>
    </message>
    <message>
        <source>ATOI</source>
        <translation>Ø EZ</translation>
    </message>
    <message>
        <source>PMIN</source>
        <translation>KS</translation>
    </message>
    <message>
        <source>PMAJ</source>
        <translation>GS</translation>
    </message>
    <message>
        <source>PMIS</source>
        <translation>DS</translation>
    </message>
    <message>
        <source>PGAM</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>EGA</source>
        <translation>LTG</translation>
    </message>
    <message>
        <source>SV</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>TOI</source>
        <translation>EZ</translation>
    </message>
    <message>
        <source>GPAS</source>
        <translation>TPAS</translation>
    </message>
    <message>
        <source>GPOK</source>
        <translation>TSTC</translation>
    </message>
    <message>
        <source>GBLO</source>
        <translation>TSTH</translation>
    </message>
    <message>
        <source>GGLO</source>
        <translation>TFAN</translation>
    </message>
    <message>
        <source>GREC</source>
        <translation>TERH</translation>
    </message>
    <message>
        <source>GPUC</source>
        <translation>TSCF</translation>
    </message>
    <message>
        <source>GLSH</source>
        <translation>TFLS</translation>
    </message>
</context>
<context>
    <name>PossibleFreeAgentsScreen</name>
    <message>
        <source>FILTER</source>
        <translation>FILTER</translation>
    </message>
    <message>
        <source>Number of players: %1 / -</source>
        <translation>Anzahl Spieler: %1 / -</translation>
    </message>
    <message>
        <source>Offer New Contract</source>
        <translation>Neuen Vertrag anbieten</translation>
    </message>
    <message>
        <source>Match Offer Sheet</source>
        <translation>Offer Sheet mitgehen</translation>
    </message>
    <message>
        <source>Remove From Shortlist</source>
        <translation>Von Beobachtungsliste nehmen</translation>
    </message>
    <message>
        <source>Add To Shortlist</source>
        <translation>Auf Beobachtungsliste</translation>
    </message>
</context>
<context>
    <name>PostGamePopup</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Game Report</source>
        <translation>Spielbericht</translation>
    </message>
    <message>
        <source>Player Stats</source>
        <translation>Spielerstatistik</translation>
    </message>
    <message>
        <source>Game Stats</source>
        <translation>Spielstatistik</translation>
    </message>
    <message>
        <source>Play by Play</source>
        <translation>Spielverlauf</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Please Wait ...</source>
        <translation>Bitte warten ...</translation>
    </message>
</context>
<context>
    <name>ProtectPlayersScreen</name>
    <message>
        <source>  -  Please protect one additional player!</source>
        <translation>  -  Bitte schütze einen weiteren Spieler!</translation>
    </message>
    <message>
        <source>Protect Player</source>
        <translation>Spieler schützen</translation>
    </message>
    <message>
        <source>Unprotect Player</source>
        <translation>Schutz aufheben</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>PROTECTED PLAYER: %1 / %2</source>
        <translation>GESCHÜTZTE SPIELER: %1 / %2</translation>
    </message>
    <message>
        <source>PROTECTED GOALIES: %1 / %2  -  PROTECTED SKATER: %3 / %4 </source>
        <translation>GESCHÜTZTE TORHÜTER: %1 / %2  -  GESCHÜTZTE FELDSPIELER: %3 / %4 </translation>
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
        <translation>das Programm beendest</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Release %1 and pay %2.</source>
        <translation>%1 entlassen und %2 zahlen.</translation>
    </message>
    <message>
        <source>Hire a new Head Coach</source>
        <translation>Neuen Cheftrainer einstellen</translation>
    </message>
    <message>
        <source>Hire %1 with a yearly salary of %2 </source>
        <translation>%1 mit einem Jahresgehalt von %2 einstellen </translation>
    </message>
    <message>
        <source>and release %1 and pay a compensation of %2 </source>
        <translation>und %1 gegen eine Abfindung von %2 entlassen </translation>
    </message>
    <message>
        <source>Release your Head Coach</source>
        <translation>Cheftrainer entlassen</translation>
    </message>
    <message>
        <source>Hire a new Scout</source>
        <translation>Neuen Scout einstellen</translation>
    </message>
    <message>
        <source>Hire %1 as scout (Yearly Salary: %2).</source>
        <translation>%1 als Scout einstellen (Jahresgehalt: %2).</translation>
    </message>
    <message>
        <source>Release a Scout</source>
        <translation>Scout entlassen</translation>
    </message>
    <message>
        <source>Hire a new Assistant Coach</source>
        <translation>Neuen Co-Trainer einstellen</translation>
    </message>
    <message>
        <source>Hire %1 as assistant coach (Yearly Salary: %2).</source>
        <translation>%1 als Co-Trainer einstellen (Jahresgehalt: %2).</translation>
    </message>
    <message>
        <source>Release an Assistant Coach</source>
        <translation>Co-Trainer entlassen</translation>
    </message>
    <message>
        <source>Resign?</source>
        <translation>Zurücktreten?</translation>
    </message>
    <message>
        <source>Do you want to resign from your current team?</source>
        <translation>Willst du von deinem Team zurücktreten?</translation>
    </message>
    <message>
        <source>This competition no longer exists.</source>
        <translation>Diesen Wettbewerb gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>Delete Tournament?</source>
        <translation>Turnier löschen?</translation>
    </message>
    <message>
        <source>Pick Player?</source>
        <translation>Spieler draften?</translation>
    </message>
    <message>
        <source>%1 demands a yearly salary of %2.</source>
        <translation>%1 verlangt ein Jahresgehalt von %2.</translation>
    </message>
    <message>
        <source>Do you want to pick %1?</source>
        <translation>Möchtest du %1 draften?</translation>
    </message>
    <message>
        <source>Protect Player?</source>
        <translation>Spieler schützen?</translation>
    </message>
    <message>
        <source>Do you want to protect %1?</source>
        <translation>Möchtest du %1 schützen?</translation>
    </message>
    <message>
        <source>Delete Save?</source>
        <translation>Spielstand löschen?</translation>
    </message>
    <message>
        <source>Do you want to delete this Saved Game?</source>
        <translation>Willst du dieses gespeicherte Spiel löschen?</translation>
    </message>
    <message>
        <source>Finish Game?</source>
        <translation>Spiel beenden?</translation>
    </message>
    <message>
        <source>Are you sure you want to sim to the end of the game?</source>
        <translation>Willst du das Spiel wirklich bis zum Ende simulieren?</translation>
    </message>
    <message>
        <source>Not enough money!</source>
        <translation>Nicht genug Geld!</translation>
    </message>
    <message>
        <source>Do you really want to delete the %1?</source>
        <translation>Willst du %1 wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>QuickstartGame</name>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>The quick-start set was not found.</source>
        <translation>Der Schnellstart-Satz wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Setup Text Engine ...</source>
        <translation>Texte werden vorbereitet …</translation>
    </message>
    <message>
        <source>Load Data ...</source>
        <translation>Daten werden geladen …</translation>
    </message>
    <message>
        <source>Invalid Database Version!</source>
        <translation>Ungültige Datenbankversion!</translation>
    </message>
</context>
<context>
    <name>RatingLines</name>
    <message>
        <source>Goalie *</source>
        <translation>Torhüter *</translation>
    </message>
    <message>
        <source>Goalie</source>
        <translation>Torhüter</translation>
    </message>
    <message>
        <source>Left Defense *</source>
        <translation>Linke Verteidigung *</translation>
    </message>
    <message>
        <source>Left Defense</source>
        <translation>Linker Verteidiger</translation>
    </message>
    <message>
        <source>Right Defense *</source>
        <translation>Rechte Verteidigung *</translation>
    </message>
    <message>
        <source>Right Defense</source>
        <translation>Rechter Verteidiger</translation>
    </message>
    <message>
        <source>Left Wing *</source>
        <translation>Linksaußen *</translation>
    </message>
    <message>
        <source>Left wing</source>
        <translation>Linksaußen</translation>
    </message>
    <message>
        <source>Center *</source>
        <translation>Center *</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Right Wing *</source>
        <translation>Rechtsaußen *</translation>
    </message>
    <message>
        <source>Right Wing</source>
        <translation>Rechter Flügel</translation>
    </message>
    <message>
        <source>OFFENSIVE RATINGS</source>
        <translation>OFFENSIVE WERTE</translation>
    </message>
    <message>
        <source>DEFENSIVE RATINGS</source>
        <translation>DEFENSIVE WERTE</translation>
    </message>
    <message>
        <source>OTHER RATINGS</source>
        <translation>WEITERE WERTE</translation>
    </message>
    <message>
        <source>GOALIE RATINGS 1</source>
        <translation>TORHÜTERWERTE 1</translation>
    </message>
    <message>
        <source>GOALIE RATINGS 2</source>
        <translation>TORHÜTERWERTE 2</translation>
    </message>
    <message>
        <source>Skating</source>
        <translation>Eislaufen</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Schuss</translation>
    </message>
    <message>
        <source>Puckhandling</source>
        <translation>Scheibenführung</translation>
    </message>
    <message>
        <source>Playmaking</source>
        <translation>Spielaufbau</translation>
    </message>
    <message>
        <source>Defending</source>
        <translation>Verteidigen</translation>
    </message>
    <message>
        <source>Faceoffs</source>
        <translation>Bullys</translation>
    </message>
    <message>
        <source>Physicality</source>
        <translation>Körperlichkeit</translation>
    </message>
    <message>
        <source>Fighting</source>
        <translation>Faustkampf</translation>
    </message>
    <message>
        <source>Conditioning</source>
        <translation>Kondition</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Charakter</translation>
    </message>
    <message>
        <source>Hockey Sense</source>
        <translation>Spielverständnis</translation>
    </message>
    <message>
        <source>Technique</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Stellungsspiel</translation>
    </message>
    <message>
        <source>Reflexes</source>
        <translation>Reflexe</translation>
    </message>
    <message>
        <source>Rebounds</source>
        <translation>Abpraller</translation>
    </message>
    <message>
        <source>High Shots</source>
        <translation>Hohe Schüsse</translation>
    </message>
    <message>
        <source>Low Shots</source>
        <translation>Flache Schüsse</translation>
    </message>
</context>
<context>
    <name>RemovePlayersScreen</name>
    <message>
        <source>Your roster is correct.</source>
        <translation>Dein Kader ist in Ordnung.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Number of players: %1 / %2 -   Salary: %3  ( Salary Cap: %4 / Floor: %5 )</source>
        <translation>Anzahl Spieler: %1 / %2 -   Gehalt: %3  ( Obergrenze: %4 / Untergrenze: %5 )</translation>
    </message>
    <message>
        <source>Number of players: %1 -   Salary: %2  ( Salary Cap: %3 / Floor: %4)</source>
        <translation>Anzahl Spieler: %1 -   Gehalt: %2  ( Obergrenze: %3 / Untergrenze: %4)</translation>
    </message>
    <message>
        <source>Release Player</source>
        <translation>Spieler entlassen</translation>
    </message>
    <message>
        <source>RELEASE: </source>
        <translation>ENTLASSEN: </translation>
    </message>
    <message>
        <source>%1 foreigners</source>
        <translation>%1 Ausländer</translation>
    </message>
    <message>
        <source>%1 players</source>
        <translation>%1 Spieler</translation>
    </message>
    <message>
        <source>RELEASE: %1 players (%2 foreigners)</source>
        <translation>ENTLASSEN: %1 Spieler (%2 Ausländer)</translation>
    </message>
</context>
<context>
    <name>RosterLimitDialog</name>
    <message>
        <source>Attention!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>Move not possible!</source>
        <translation>Wechsel nicht möglich!</translation>
    </message>
    <message>
        <source>%1 picked from %2</source>
        <translation>%1 von %2 über den Waiver geholt</translation>
    </message>
    <message>
        <source>No other team is interested in %1</source>
        <translation>Kein anderes Team interessiert sich für %1</translation>
    </message>
    <message>
        <source>%1 has the wrong age!</source>
        <translation>%1 hat das falsche Alter!</translation>
    </message>
    <message>
        <source>%1 is too old!</source>
        <translation>%1 ist zu alt!</translation>
    </message>
    <message>
        <source>%1 is too young!</source>
        <translation>%1 ist zu jung!</translation>
    </message>
    <message>
        <source>It&apos;s only possible to release a player during the offseason!</source>
        <translation>Spieler können nur in der Sommerpause entlassen werden!</translation>
    </message>
    <message>
        <source>Place %1 on unconditional waivers?</source>
        <translation>%1 auf den bedingungslosen Waiver setzen?</translation>
    </message>
    <message>
        <source>Release %1 and pay %2?</source>
        <translation>%1 entlassen und %2 zahlen?</translation>
    </message>
    <message>
        <source>Move %1 to the Active Roster?</source>
        <translation>%1 in den aktiven Kader holen?</translation>
    </message>
    <message>
        <source>%1 has to return to %2!</source>
        <translation>%1 muss zu %2 zurückkehren!</translation>
    </message>
    <message>
        <source>reserve list</source>
        <translation>Reserveliste</translation>
    </message>
    <message>
        <source>Move %1 to the Injury List?</source>
        <translation>%1 auf die Verletztenliste setzen?</translation>
    </message>
    <message>
        <source>An emergency callup is possible!</source>
        <translation>Eine Notfall-Berufung ist möglich!</translation>
    </message>
    <message>
        <source>%1 has cleared waivers. Release him and pay %2 for the next %3 year(s)?</source>
        <translation>%1 ist unbeansprucht durch den Waiver gegangen. Ihn entlassen und %3 Jahr(e) lang %2 zahlen?</translation>
    </message>
    <message>
        <source>The %1 don&apos;t want to trade %2</source>
        <translation>%1 wollen %2 nicht abgeben</translation>
    </message>
    <message>
        <source>The Active Roster is full!</source>
        <translation>Der aktive Kader ist voll!</translation>
    </message>
    <message>
        <source>%1 has to stay on the Injury List %2 days longer!</source>
        <translation>%1 muss noch %2 Tage auf der Verletztenliste bleiben!</translation>
    </message>
    <message>
        <source>Move %1 to %2?</source>
        <translation>%1 zu %2 schicken?</translation>
    </message>
    <message>
        <source>Place %1 on waivers?</source>
        <translation>%1 auf den Waiver setzen?</translation>
    </message>
    <message>
        <source>Salary Cap exceeded!</source>
        <translation>Gehaltsobergrenze überschritten!</translation>
    </message>
    <message>
        <source>Place %1 on Trade List?</source>
        <translation>%1 auf die Tauschliste setzen?</translation>
    </message>
    <message>
        <source>Remove %1 from Trade List?</source>
        <translation>%1 von der Tauschliste nehmen?</translation>
    </message>
    <message>
        <source>%1 players are already dressed!</source>
        <translation>Es stehen schon %1 Spieler im Aufgebot!</translation>
    </message>
    <message>
        <source>%1 foreigners are already dressed!</source>
        <translation>Es stehen schon %1 Ausländer im Aufgebot!</translation>
    </message>
    <message>
        <source>%1 is not injured!</source>
        <translation>%1 ist nicht verletzt!</translation>
    </message>
    <message>
        <source>Move %1 to the Reserve List?</source>
        <translation>%1 auf die Reserveliste setzen?</translation>
    </message>
    <message>
        <source>%1 players are already protected!</source>
        <translation>Es sind schon %1 Spieler geschützt!</translation>
    </message>
    <message>
        <source>Lapse the rights to %1?</source>
        <translation>Die Rechte an %1 verfallen lassen?</translation>
    </message>
    <message>
        <source>%1 foreigners are already on the roster!</source>
        <translation>Es stehen schon %1 Ausländer im Kader!</translation>
    </message>
    <message>
        <source>%1 has no Minor Option!</source>
        <translation>%1 hat keine Farmteam-Option!</translation>
    </message>
    <message>
        <source>Move not possible. You have picked %1 from waivers!</source>
        <translation>Wechsel nicht möglich. Du hast %1 über den Waiver geholt!</translation>
    </message>
    <message>
        <source>Do you want to offer %1 to the other waiver teams!</source>
        <translation>Willst du %1 den anderen Teams über den Waiver anbieten?</translation>
    </message>
    <message>
        <source>Move not possible. %1 has a No Movement Clause!</source>
        <translation>Wechsel nicht möglich. %1 hat eine No-Movement-Klausel!</translation>
    </message>
    <message>
        <source>Move not possible. %1 has a No Trade Clause!</source>
        <translation>Wechsel nicht möglich. %1 hat eine No-Trade-Klausel!</translation>
    </message>
    <message>
        <source>Move %1 to %2 (Emergency Call Up)?</source>
        <translation>%1 zu %2 schicken (Notfall-Berufung)?</translation>
    </message>
    <message>
        <source>The Cap hit will be reduced by %1</source>
        <translation>Die Belastung der Gehaltsobergrenze sinkt um %1</translation>
    </message>
    <message>
        <source>The Cap hit will be increased by %1</source>
        <translation>Die Belastung der Gehaltsobergrenze steigt um %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>RosterScreen</name>
    <message>
        <source>LINEUP</source>
        <translation>REIHEN</translation>
    </message>
    <message>
        <source>TACTICS</source>
        <translation>TAKTIK</translation>
    </message>
    <message>
        <source>ACTIVE ROSTER</source>
        <translation>AKTIVER KADER</translation>
    </message>
    <message>
        <source>CONTRACT MAX</source>
        <translation>VERTR.-MAX.</translation>
    </message>
    <message>
        <source>PROTECTED LIST</source>
        <translation>GESCHÜTZTE SPIELER</translation>
    </message>
    <message>
        <source>INJURY LIST</source>
        <translation>VERLETZTE</translation>
    </message>
    <message>
        <source>WAIVER</source>
        <translation>WAIVER</translation>
    </message>
    <message>
        <source>FREE AGENTS</source>
        <translation>VEREINSLOSE</translation>
    </message>
    <message>
        <source>TRADE BLOCK</source>
        <translation>TRADES</translation>
    </message>
    <message>
        <source>SHORT LIST</source>
        <translation>BEOBACHTET</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTER</translation>
    </message>
    <message>
        <source>Number of players: %1 / %2 (Dressed: %3)</source>
        <translation>Anzahl Spieler: %1 / %2 (im Aufgebot: %3)</translation>
    </message>
    <message>
        <source>Number of players: %1 / - (Dressed: %2)</source>
        <translation>Anzahl Spieler: %1 / - (im Aufgebot: %2)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Number of players: %1 - Active Roster: %2 / %3 (Dressed: %6)  -   Salary: %4  ( Salary Cap: %5 / Floor: %7)</source>
        <translation>Anzahl Spieler: %1 – aktiver Kader: %2 / %3 (im Aufgebot: %6)  –  Gehälter: %4  (Obergrenze: %5 / Untergrenze: %7)</translation>
    </message>
    <message>
        <source>Number of players: %1 / %2 (Dressed: %5)  -   Salary: %3  ( Salary Cap: %4 / Floor: %7 )</source>
        <translation>Anzahl Spieler: %1 / %2 (im Aufgebot: %5)  –  Gehälter: %3  (Obergrenze: %4 / Untergrenze: %7)</translation>
    </message>
    <message>
        <source>Number of players: %1 - Active Roster: %2 / %3 (Dressed: %6)  -   Salary: %4  ( Salary Cap: %5 / Floor: %7 )</source>
        <translation>Anzahl Spieler: %1 – aktiver Kader: %2 / %3 (im Aufgebot: %6)  –  Gehälter: %4  (Obergrenze: %5 / Untergrenze: %7)</translation>
    </message>
    <message>
        <source>Number of players: %1 / %2 (Dressed: %5)  -   Salary: %3  ( Salary Cap: %4 / Floor: %6 )</source>
        <translation>Anzahl Spieler: %1 / %2 (im Aufgebot: %5)  –  Gehälter: %3  (Obergrenze: %4 / Untergrenze: %6)</translation>
    </message>
    <message>
        <source>RESERVE LIST</source>
        <translation>RESERVELISTE</translation>
    </message>
    <message>
        <source>Goalie</source>
        <translation>Torhüter</translation>
    </message>
    <message>
        <source>Left Defense</source>
        <translation>Linker Verteidiger</translation>
    </message>
    <message>
        <source>Right Defense</source>
        <translation>Rechter Verteidiger</translation>
    </message>
    <message>
        <source>Left Wing</source>
        <translation>Linker Flügel</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Right Wing</source>
        <translation>Rechter Flügel</translation>
    </message>
    <message>
        <source>Key Player</source>
        <translation>Schlüsselspieler</translation>
    </message>
    <message>
        <source>Core Player</source>
        <translation>Stammspieler</translation>
    </message>
    <message>
        <source>Normal Player</source>
        <translation>Normaler Spieler</translation>
    </message>
    <message>
        <source>Backup Player</source>
        <translation>Ergänzungsspieler</translation>
    </message>
    <message>
        <source>Top Prospect</source>
        <translation>Top-Talent</translation>
    </message>
    <message>
        <source>Decent Young Player</source>
        <translation>Ordentlicher Nachwuchsspieler</translation>
    </message>
    <message>
        <source>Not Needed</source>
        <translation>Nicht benötigt</translation>
    </message>
    <message>
        <source>To %1 (%2)</source>
        <translation>Zu %1 (%2)</translation>
    </message>
    <message>
        <source>Remove From Shortlist</source>
        <translation>Von Beobachtungsliste nehmen</translation>
    </message>
    <message>
        <source>Add To Shortlist</source>
        <translation>Auf Beobachtungsliste</translation>
    </message>
    <message>
        <source>Assign Scout</source>
        <translation>Scout einsetzen</translation>
    </message>
    <message>
        <source>Assign %1</source>
        <translation>%1 einsetzen</translation>
    </message>
    <message>
        <source>Change Jersey Number</source>
        <translation>Trikotnummer ändern</translation>
    </message>
    <message>
        <source>Offer Contract</source>
        <translation>Vertrag anbieten</translation>
    </message>
    <message>
        <source>Trade Offer</source>
        <translation>Tauschangebot</translation>
    </message>
    <message>
        <source>Transfer Offer</source>
        <translation>Transferangebot</translation>
    </message>
    <message>
        <source>Offer New Contract</source>
        <translation>Neuen Vertrag anbieten</translation>
    </message>
    <message>
        <source>Buyout Rights</source>
        <translation>Rechte auskaufen</translation>
    </message>
    <message>
        <source>Remove From Trade Block</source>
        <translation>Vom Transfermarkt nehmen</translation>
    </message>
    <message>
        <source>Place On Trade Block</source>
        <translation>Auf den Transfermarkt setzen</translation>
    </message>
    <message>
        <source>To Active Roster</source>
        <translation>In den aktiven Kader</translation>
    </message>
    <message>
        <source>Remove From Trade List</source>
        <translation>Von der Tradeliste nehmen</translation>
    </message>
    <message>
        <source>Lapse Player Rights</source>
        <translation>Spielerrechte verfallen lassen</translation>
    </message>
    <message>
        <source>Emergency call up to %1</source>
        <translation>Notberufung zu %1</translation>
    </message>
    <message>
        <source>To Injury List</source>
        <translation>Auf die Verletztenliste</translation>
    </message>
    <message>
        <source>Assign to %1 (%2)</source>
        <translation>%1 (%2) zuteilen</translation>
    </message>
    <message>
        <source>To Reserve List</source>
        <translation>Auf die Reserveliste</translation>
    </message>
    <message>
        <source>Place On Trade List</source>
        <translation>Auf die Tradeliste setzen</translation>
    </message>
    <message>
        <source>Make player trade eligible</source>
        <translation>Spieler für Trades freigeben</translation>
    </message>
    <message>
        <source>Change Team Role</source>
        <translation>Rolle im Team ändern</translation>
    </message>
    <message>
        <source>Change Position</source>
        <translation>Position ändern</translation>
    </message>
    <message>
        <source>Set Training</source>
        <translation>Training festlegen</translation>
    </message>
    <message>
        <source>Appoint Captain</source>
        <translation>Zum Kapitän ernennen</translation>
    </message>
    <message>
        <source>Appoint Assistant 1</source>
        <translation>Zum 1. Assistenzkapitän ernennen</translation>
    </message>
    <message>
        <source>Appoint Assistant 2</source>
        <translation>Zum 2. Assistenzkapitän ernennen</translation>
    </message>
    <message>
        <source>Scratch Player</source>
        <translation>Aus dem Aufgebot nehmen</translation>
    </message>
    <message>
        <source>Dress Player</source>
        <translation>Ins Aufgebot nehmen</translation>
    </message>
    <message>
        <source>Offer New contract</source>
        <translation>Neuen Vertrag anbieten</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Too many Foreigners on the Active Roster.</source>
        <translation>Zu viele Ausländer im aktiven Kader.</translation>
    </message>
    <message>
        <source>This player has already been heavily scouted.</source>
        <translation>Dieser Spieler wurde bereits ausgiebig gescoutet.</translation>
    </message>
    <message>
        <source>Setup Organization</source>
        <translation>Organisation einrichten</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ROSTER</source>
        <translation>KADER</translation>
    </message>
    <message>
        <source>SETUP ORGANIZATION</source>
        <translation>ORGANISATION</translation>
    </message>
</context>
<context>
    <name>SalaryObligationsScreen</name>
    <message>
        <source>%1 (UFA)</source>
        <translation>%1 (ablösefrei)</translation>
    </message>
    <message>
        <source>%1 (RFA)</source>
        <translation>%1 (RFA)</translation>
    </message>
    <message>
        <source>SALARY</source>
        <translation>GEHALT</translation>
    </message>
    <message>
        <source>CAP HIT</source>
        <translation>CAP HIT</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>TOTAL FORWARDS</source>
        <translation>SUMME STÜRMER</translation>
    </message>
    <message>
        <source>TOTAL DEFENSEMEN</source>
        <translation>SUMME VERTEIDIGER</translation>
    </message>
    <message>
        <source>TOTAL GOALTENDERS</source>
        <translation>SUMME TORHÜTER</translation>
    </message>
    <message>
        <source>TOTAL ROSTER</source>
        <translation>SUMME KADER</translation>
    </message>
    <message>
        <source>COMPENSATIONS</source>
        <translation>ABFINDUNGEN</translation>
    </message>
    <message>
        <source>SALARY CAP DIF.</source>
        <translation>DIFF. SALARY CAP</translation>
    </message>
    <message>
        <source>TOTAL TEAM</source>
        <translation>SUMME TEAM</translation>
    </message>
</context>
<context>
    <name>SaveAsDialog</name>
    <message>
        <source>Copy Files ...</source>
        <translation>Dateien werden kopiert …</translation>
    </message>
    <message>
        <source>Copy Team Logos ...</source>
        <translation>Teamlogos werden kopiert …</translation>
    </message>
    <message>
        <source>Copy League Logos ...</source>
        <translation>Ligalogos werden kopiert …</translation>
    </message>
    <message>
        <source>Copy Player Pics ...</source>
        <translation>Spielerbilder werden kopiert …</translation>
    </message>
    <message>
        <source>Copy Messages ...</source>
        <translation>Nachrichten werden kopiert …</translation>
    </message>
    <message>
        <source>Enter a new Name</source>
        <translation>Neuen Namen eingeben</translation>
    </message>
    <message>
        <source>New Save Name</source>
        <translation>Neuer Spielstandname</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Could not create game folder!</source>
        <translation>Der Ordner des Spielstands konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <source>This game name already exists!</source>
        <translation>Dieser Spielname existiert bereits!</translation>
    </message>
    <message>
        <source>Could not copy &quot;%1&quot;!</source>
        <translation>„%1“ konnte nicht kopiert werden!</translation>
    </message>
    <message>
        <source>Could not create graphics folder!</source>
        <translation>Der Grafikordner konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Could not create logo_teams folder!</source>
        <translation>Der Ordner logo_teams konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Could not create logo_leagues folder!</source>
        <translation>Der Ordner logo_leagues konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Could not create player_pics folder!</source>
        <translation>Der Ordner player_pics konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Could not create messages folder!</source>
        <translation>Der Nachrichtenordner konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Load Data ...</source>
        <translation>Daten werden geladen …</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Could not create personnel_pics folder!</source>
        <translation>Der Ordner personnel_pics konnte nicht angelegt werden!</translation>
    </message>
</context>
<context>
    <name>SaveQuickstartDialog</name>
    <message>
        <source>Enter Name for the Quickstart Game</source>
        <translation>Namen für das Schnellstartspiel eingeben</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>Name eingeben</translation>
    </message>
    <message>
        <source>My Quickstart</source>
        <translation>Mein Schnellstart</translation>
    </message>
    <message>
        <source>Enter Game Description</source>
        <translation>Spielbeschreibung eingeben</translation>
    </message>
    <message>
        <source>Enter a description here!</source>
        <translation>Hier eine Beschreibung eingeben!</translation>
    </message>
    <message>
        <source>Quickstart Saved</source>
        <translation>Schnellstart gespeichert</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is saved. Quick-Start Set on the start screen lists it.</source>
        <translation>„%1“ ist gespeichert. Du findest es auf dem Startbildschirm unter Schnellstart-Satz.</translation>
    </message>
    <message>
        <source>No game is open.</source>
        <translation>Es ist kein Spiel geöffnet.</translation>
    </message>
    <message>
        <source>A quickstart name cannot be empty or hold the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Ein Schnellstart-Name darf nicht leer sein und keines der Zeichen / \ : * ? &quot; &lt; &gt; | enthalten.</translation>
    </message>
    <message>
        <source>This quickstart name already exists!</source>
        <translation>Dieser Schnellstart-Name existiert bereits!</translation>
    </message>
    <message>
        <source>Copy Graphics</source>
        <translation>Grafiken werden kopiert</translation>
    </message>
    <message>
        <source>The game could not be saved.</source>
        <translation>Das Spiel konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Save World</source>
        <translation>Welt wird gespeichert</translation>
    </message>
    <message>
        <source>Save Events</source>
        <translation>Termine werden gespeichert</translation>
    </message>
    <message>
        <source>The quickstart set could not be written to &quot;%1&quot;.</source>
        <translation>Der Schnellstart-Satz konnte nicht nach „%1“ geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>ScheduleScreen</name>
    <message>
        <source>PREV</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>WEITER</translation>
    </message>
</context>
<context>
    <name>ScoutingScreen</name>
    <message>
        <source>NO INFO AVAILABLE</source>
        <translation>KEINE ANGABEN VERFÜGBAR</translation>
    </message>
    <message>
        <source>Assign Job</source>
        <translation>Auftrag erteilen</translation>
    </message>
    <message>
        <source>Clear Job</source>
        <translation>Auftrag löschen</translation>
    </message>
    <message>
        <source>AI ASSIGN SCOUTS</source>
        <translation>SCOUTS AUTOM. EINTEILEN</translation>
    </message>
    <message>
        <source>CLEAR ASSIGNMENTS</source>
        <translation>AUFTRÄGE LÖSCHEN</translation>
    </message>
</context>
<context>
    <name>ScrollBoxLabel</name>
    <message>
        <source>FINAL</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>1st PERIOD</source>
        <translation>1. DRITTEL</translation>
    </message>
    <message>
        <source>1st INTERMISSION</source>
        <translation>1. PAUSE</translation>
    </message>
    <message>
        <source>2nd PERIOD</source>
        <translation>2. DRITTEL</translation>
    </message>
    <message>
        <source>2nd INTERMISSION</source>
        <translation>2. PAUSE</translation>
    </message>
    <message>
        <source>3rd PERIOD</source>
        <translation>3. DRITTEL</translation>
    </message>
    <message>
        <source>OVERTIME</source>
        <translation>VERLÄNGERUNG</translation>
    </message>
    <message>
        <source>SHOOTOUT</source>
        <translation>PENALTYSCHIESSEN</translation>
    </message>
    <message>
        <source>STARS</source>
        <translation>STARS</translation>
    </message>
    <message>
        <source>SCORING</source>
        <translation>TORE</translation>
    </message>
    <message>
        <source>GAME INFORMATION</source>
        <translation>SPIELINFORMATIONEN</translation>
    </message>
    <message>
        <source>TEAM STATISTICS</source>
        <translation>TEAMSTATISTIK</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ZEIT</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>TEAM</translation>
    </message>
    <message>
        <source>SCORER</source>
        <translation>TORSCHÜTZE</translation>
    </message>
    <message>
        <source>ASSIST</source>
        <translation>ASSIST</translation>
    </message>
    <message>
        <source>PENALTY</source>
        <translation>STRAFE</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>ERGEBNIS</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>TOR</translation>
    </message>
    <message>
        <source>MISS</source>
        <translation>VERGEBEN</translation>
    </message>
    <message>
        <source>PLAYER SUMMARY</source>
        <translation>SPIELERSTATISTIK</translation>
    </message>
    <message>
        <source>G</source>
        <translation>T</translation>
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
        <translation>SaT</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>SnT</translation>
    </message>
    <message>
        <source>BS</source>
        <translation>BS</translation>
    </message>
    <message>
        <source>PIM</source>
        <translation>SM</translation>
    </message>
    <message>
        <source>HT</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>TK</source>
        <translation>SG</translation>
    </message>
    <message>
        <source>GV</source>
        <translation>SV</translation>
    </message>
    <message>
        <source>SHF</source>
        <translation>Wech</translation>
    </message>
    <message>
        <source>TOT</source>
        <translation>GES</translation>
    </message>
    <message>
        <source>PP</source>
        <translation>ÜZ</translation>
    </message>
    <message>
        <source>SH</source>
        <translation>UZ</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>GZ</translation>
    </message>
    <message>
        <source>FOW</source>
        <translation>BG</translation>
    </message>
    <message>
        <source>FOL</source>
        <translation>BV</translation>
    </message>
    <message>
        <source>FO%</source>
        <translation>B%</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>GOALTENDING SUMMARY</source>
        <translation>TORHÜTERSTATISTIK</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>SgG</translation>
    </message>
    <message>
        <source>GA</source>
        <translation>GT</translation>
    </message>
    <message>
        <source>SV</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>SV%</source>
        <translation>Fq%</translation>
    </message>
    <message>
        <source>TOI</source>
        <translation>EZ</translation>
    </message>
    <message>
        <source>SHOTS ON GOAL</source>
        <translation>SCHÜSSE AUFS TOR</translation>
    </message>
    <message>
        <source>POWER PLAY SUMMARY</source>
        <translation>ÜBERZAHLSTATISTIK</translation>
    </message>
    <message>
        <source>PPG</source>
        <translation>ÜZT</translation>
    </message>
    <message>
        <source>PPO</source>
        <translation>ÜZG</translation>
    </message>
    <message>
        <source>Arena</source>
        <translation>Stadion</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Attendance</source>
        <translation>Zuschauer</translation>
    </message>
    <message>
        <source>SHOTS</source>
        <translation>SCHÜSSE</translation>
    </message>
    <message>
        <source>HITS</source>
        <translation>CHECKS</translation>
    </message>
    <message>
        <source>TA</source>
        <translation>ScG</translation>
    </message>
    <message>
        <source>PERIOD %1 SUMMARY</source>
        <translation>%1. DRITTEL</translation>
    </message>
    <message>
        <source>OT %1 SUMMARY</source>
        <translation>VERLÄNGERUNG %1</translation>
    </message>
    <message>
        <source>SHOOTOUT SUMMARY</source>
        <translation>PENALTYSCHIESSEN</translation>
    </message>
</context>
<context>
    <name>SearchScreen</name>
    <message>
        <source>FILTER</source>
        <translation>FILTER</translation>
    </message>
    <message>
        <source>Number of players: %1</source>
        <translation>Anzahl Spieler: %1</translation>
    </message>
    <message>
        <source>Search a player...</source>
        <translation>Spieler suchen ...</translation>
    </message>
    <message>
        <source>Type a player&apos;s name and press Enter</source>
        <translation>Namen eines Spielers eingeben und Enter drücken</translation>
    </message>
</context>
<context>
    <name>SelectGmDialog</name>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>TEAM</translation>
    </message>
    <message>
        <source>PASSWORD</source>
        <translation>PASSWORT</translation>
    </message>
    <message>
        <source>%1 Password</source>
        <translation>Passwort für %1</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Wrong password for %1: it is typed exactly as it was set, letter case included.</source>
        <translation>Falsches Passwort für %1: genau wie festgelegt eingeben, Groß- und Kleinschreibung zählt.</translation>
    </message>
</context>
<context>
    <name>SelectLeaguesDialog</name>
    <message>
        <source>Choose at least one league to play: without one no game is ever scheduled.</source>
        <translation>Wähle mindestens eine Liga: Ohne Liga wird nie ein Spiel angesetzt.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>INTERFACE</source>
        <translation>OBERFLÄCHE</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Anzeigemodus</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Fenstergröße</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Maximiert</translation>
    </message>
    <message>
        <source>Use Team Colors</source>
        <translation>Teamfarben verwenden</translation>
    </message>
    <message>
        <source>Use Metric System</source>
        <translation>Metrisches System</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <translation>US-Dollar</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <translation>Kanadischer Dollar</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>Month first</source>
        <translation>Monat zuerst</translation>
    </message>
    <message>
        <source>Day first</source>
        <translation>Tag zuerst</translation>
    </message>
    <message>
        <source>Note: You must start the game again for the changes to take effect!</source>
        <translation>Hinweis: Starte das Spiel neu, damit die Änderungen wirksam werden!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>The preferences could not be saved.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Current Skin</source>
        <translation>Aktuelles Design</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Induction Type</source>
        <translation>Art der Aufnahme</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Committee</source>
        <translation>Komitee</translation>
    </message>
    <message>
        <source>Min. Years Retired</source>
        <translation>Min. Jahre im Ruhestand</translation>
    </message>
    <message>
        <source>Min. Fulfilled Criteria</source>
        <translation>Min. erfüllte Kriterien</translation>
    </message>
    <message>
        <source>Goalies: Min. Games</source>
        <translation>Torhüter: min. Spiele</translation>
    </message>
    <message>
        <source>Goalies: Min. Wins</source>
        <translation>Torhüter: min. Siege</translation>
    </message>
    <message>
        <source>Goalies: Min. Shutouts</source>
        <translation>Torhüter: min. Shutouts</translation>
    </message>
    <message>
        <source>Goalies: Min. Save Pct.</source>
        <translation>Torhüter: min. Fangquote</translation>
    </message>
    <message>
        <source>Defencemen: Min. Games</source>
        <translation>Verteidiger: min. Spiele</translation>
    </message>
    <message>
        <source>Defencemen: Min. Points</source>
        <translation>Verteidiger: min. Punkte</translation>
    </message>
    <message>
        <source>Defencemen: Min. Goals</source>
        <translation>Verteidiger: min. Tore</translation>
    </message>
    <message>
        <source>Defencemen: Min. Plus/Minus</source>
        <translation>Verteidiger: min. Plus/Minus</translation>
    </message>
    <message>
        <source>Forward: Min. Points</source>
        <translation>Stürmer: min. Punkte</translation>
    </message>
    <message>
        <source>Forward: Min. Goals</source>
        <translation>Stürmer: min. Tore</translation>
    </message>
    <message>
        <source>Forward: Min. Assists</source>
        <translation>Stürmer: min. Vorlagen</translation>
    </message>
    <message>
        <source>Forward: Min. Plus/Minus</source>
        <translation>Stürmer: min. Plus/Minus</translation>
    </message>
    <message>
        <source>Enable Injuries</source>
        <translation>Verletzungen an</translation>
    </message>
    <message>
        <source>Injury Frequency</source>
        <translation>Verletzungshäufigkeit</translation>
    </message>
    <message>
        <source>Injury Frequency Training</source>
        <translation>Verletzungshäufigkeit im Training</translation>
    </message>
    <message>
        <source>Enable Development</source>
        <translation>Spielerentwicklung an</translation>
    </message>
    <message>
        <source>Player Peak Age</source>
        <translation>Leistungshöhepunkt (Alter)</translation>
    </message>
    <message>
        <source>Physical Peak Age</source>
        <translation>Körperlicher Höhepunkt (Alter)</translation>
    </message>
    <message>
        <source>Aging Speed</source>
        <translation>Alterungstempo</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Sehr langsam</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Sehr schnell</translation>
    </message>
    <message>
        <source>Auto-Save Frequency</source>
        <translation>Automatisch speichern</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Enable Blind Mode</source>
        <translation>Blindmodus an</translation>
    </message>
    <message>
        <source>HALL OF FAME</source>
        <translation>HALL OF FAME</translation>
    </message>
    <message>
        <source>INJURY OPTIONS</source>
        <translation>VERLETZUNGEN</translation>
    </message>
    <message>
        <source>DEVELOPMENT OPTIONS</source>
        <translation>SPIELERENTWICKLUNG</translation>
    </message>
    <message>
        <source>AUTO-SAVE OPTIONS</source>
        <translation>AUTOMATISCH SPEICHERN</translation>
    </message>
    <message>
        <source>BLIND MODE</source>
        <translation>BLINDMODUS</translation>
    </message>
</context>
<context>
    <name>SimMenuDialog</name>
    <message>
        <source>PLAY MENU</source>
        <translation>SPIELEN</translation>
    </message>
    <message>
        <source>TODAY</source>
        <translation>HEUTE</translation>
    </message>
    <message>
        <source>Finish Today</source>
        <translation>Heute abschließen</translation>
    </message>
    <message>
        <source>Choose the human GM who plays in the game menu first.</source>
        <translation>Wähle zuerst im Spielmenü den menschlichen GM, der spielt.</translation>
    </message>
    <message>
        <source>AUTO-PLAY UNTIL...</source>
        <translation>SPIELEN BIS …</translation>
    </message>
    <message>
        <source>Next Game</source>
        <translation>Nächstes Spiel</translation>
    </message>
    <message>
        <source>Specific Date</source>
        <translation>Bestimmtes Datum</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>Nächste Woche</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <source>New Season</source>
        <translation>Neue Saison</translation>
    </message>
    <message>
        <source>AUTO-PLAY TO EVENT...</source>
        <translation>BIS ZUM EREIGNIS …</translation>
    </message>
    <message>
        <source>Play Game </source>
        <translation>Spiel </translation>
    </message>
    <message>
        <source>vs </source>
        <translation>gegen </translation>
    </message>
    <message>
        <source>at </source>
        <translation>bei </translation>
    </message>
    <message>
        <source>Please check your lineup.</source>
        <translation>Bitte prüfe deine Aufstellung.</translation>
    </message>
    <message>
        <source>Too many Foreigner on Active Roster.</source>
        <translation>Zu viele Ausländer im aktiven Kader.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Achtung!</translation>
    </message>
</context>
<context>
    <name>SimScreen</name>
    <message>
        <source>Press ESC or click to stop sim!</source>
        <translation>ESC oder Klick hält an!</translation>
    </message>
    <message>
        <source>TOP SKATERS</source>
        <translation>BESTE FELDSPIELER</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>SPIELER</translation>
    </message>
    <message>
        <source>G</source>
        <translation>T</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>PTS</source>
        <translation>Pkt</translation>
    </message>
    <message>
        <source>T</source>
        <translation>U</translation>
    </message>
    <message>
        <source>OTL</source>
        <translation>NV</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>Sp</translation>
    </message>
    <message>
        <source>W</source>
        <translation>S</translation>
    </message>
    <message>
        <source>L</source>
        <translation>N</translation>
    </message>
    <message>
        <source>GA</source>
        <translation>GT</translation>
    </message>
    <message>
        <source>P</source>
        <translation>Pkt</translation>
    </message>
    <message>
        <source>SUBJECT</source>
        <translation>BETREFF</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATUM</translation>
    </message>
    <message>
        <source>TOP GOALIES</source>
        <translation>BESTE TORHÜTER</translation>
    </message>
    <message>
        <source>SV%</source>
        <translation>SV%</translation>
    </message>
    <message>
        <source>GAA</source>
        <translation>GTS</translation>
    </message>
    <message>
        <source>FA</source>
        <translation>FA</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
</context>
<context>
    <name>StaffInfoScreen</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Evaluate Abilities</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Evaluate Potential</source>
        <translation>Potenzial</translation>
    </message>
    <message>
        <source>Coaching Goalies</source>
        <translation>Training Torhüter</translation>
    </message>
    <message>
        <source>Coaching Defense</source>
        <translation>Training Verteidiger</translation>
    </message>
    <message>
        <source>Coaching Forwards</source>
        <translation>Training Stürmer</translation>
    </message>
    <message>
        <source>Coaching Prospects</source>
        <translation>Nachwuchs</translation>
    </message>
    <message>
        <source>Player Management</source>
        <translation>Menschenführung</translation>
    </message>
    <message>
        <source>Patience</source>
        <translation>Geduld</translation>
    </message>
    <message>
        <source>Training Adjustment</source>
        <translation>Trainingsausrichtung</translation>
    </message>
    <message>
        <source>Tactic Adjustment</source>
        <translation>Taktische Anpassung</translation>
    </message>
    <message>
        <source>Player Preference</source>
        <translation>Spielertyp</translation>
    </message>
    <message>
        <source>Regular Season</source>
        <translation>Hauptrunde</translation>
    </message>
    <message>
        <source>Playoffs</source>
        <translation>Playoffs</translation>
    </message>
    <message>
        <source>PERSONAL DETAILS</source>
        <translation>PERSÖNLICHE DATEN</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>City of Birth</source>
        <translation>Geburtsort</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationalität</translation>
    </message>
    <message>
        <source>Scouting Region</source>
        <translation>Scoutingregion</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Reputation</source>
        <translation>Ruf</translation>
    </message>
    <message>
        <source>Financial Patience</source>
        <translation>Finanzielle Geduld</translation>
    </message>
    <message>
        <source>Confidence</source>
        <translation>Vertrauen</translation>
    </message>
    <message>
        <source>CONTRACT</source>
        <translation>VERTRAG</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>Gehalt</translation>
    </message>
    <message>
        <source>Contract Expiry</source>
        <translation>Vertragsende</translation>
    </message>
    <message>
        <source>SCOUTING RATINGS</source>
        <translation>SCOUTING</translation>
    </message>
    <message>
        <source>COACHING RATINGS</source>
        <translation>TRAINERARBEIT</translation>
    </message>
    <message>
        <source>MISC. RATINGS</source>
        <translation>SONSTIGES</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>VON</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>BIS</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>TEAM</translation>
    </message>
    <message>
        <source>LEAGUE</source>
        <translation>LIGA</translation>
    </message>
    <message>
        <source>SALARY</source>
        <translation>GEHALT</translation>
    </message>
    <message>
        <source>YEAR</source>
        <translation>JAHR</translation>
    </message>
    <message>
        <source>LG</source>
        <translation>LIGA</translation>
    </message>
    <message>
        <source>G</source>
        <translation>T</translation>
    </message>
    <message>
        <source>W</source>
        <translation>S</translation>
    </message>
    <message>
        <source>L</source>
        <translation>N</translation>
    </message>
    <message>
        <source>T</source>
        <translation>U</translation>
    </message>
    <message>
        <source>OTL</source>
        <translation>NV</translation>
    </message>
    <message>
        <source>PTS</source>
        <translation>Pkt</translation>
    </message>
    <message>
        <source>CHA</source>
        <translation>MEI</translation>
    </message>
    <message>
        <source>MOY</source>
        <translation>MDJ</translation>
    </message>
    <message>
        <source>FIR</source>
        <translation>ENT</translation>
    </message>
    <message>
        <source>Total </source>
        <translation>Gesamt </translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>GESAMT</translation>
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
        <translation>BEARBEITEN</translation>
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
        <translation>CONFERENCE</translation>
    </message>
    <message>
        <source>LEAGUE</source>
        <translation>LIGA</translation>
    </message>
    <message>
        <source>PRE-PLAYOFFS</source>
        <translation>PRE-PLAYOFFS</translation>
    </message>
    <message>
        <source>PLAYOFFS</source>
        <translation>PLAYOFFS</translation>
    </message>
    <message>
        <source>RELEGATION</source>
        <translation>ABSTIEG</translation>
    </message>
    <message>
        <source>PRE RELEGATION</source>
        <translation>VOR-ABSTIEG</translation>
    </message>
    <message>
        <source>RELEGATION (%1)</source>
        <translation>ABSTIEG (%1)</translation>
    </message>
    <message>
        <source>PRE RELEGATION (%1)</source>
        <translation>VOR-ABSTIEG (%1)</translation>
    </message>
</context>
<context>
    <name>StartFictionalDialog</name>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>SELECT LEAGUE STRUCTURE:</source>
        <translation>LIGASTRUKTUR WÄHLEN:</translation>
    </message>
    <message>
        <source>Select a Pre-Defined Structure</source>
        <translation>Vorgegebene Struktur wählen</translation>
    </message>
    <message>
        <source>MODIFY STRUCTURE</source>
        <translation>STRUKTUR ANPASSEN</translation>
    </message>
    <message>
        <source>Number of Conferences</source>
        <translation>Anzahl Conferences</translation>
    </message>
    <message>
        <source>Number of Divisions (each Conference)</source>
        <translation>Anzahl Divisionen (je Conference)</translation>
    </message>
    <message>
        <source>Number of Teams</source>
        <translation>Anzahl Teams</translation>
    </message>
    <message>
        <source>MINOR LEAGUE</source>
        <translation>FARMLIGA</translation>
    </message>
    <message>
        <source>Add a Minor League</source>
        <translation>Farmliga hinzufügen</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>DRAFT</translation>
    </message>
    <message>
        <source>Hold Amateur Draft</source>
        <translation>Amateur-Draft abhalten</translation>
    </message>
    <message>
        <source>PLAYOFFS</source>
        <translation>PLAYOFFS</translation>
    </message>
    <message>
        <source>Schedule Playoffs</source>
        <translation>Playoffs ansetzen</translation>
    </message>
    <message>
        <source>FICTIONAL PLAYERS</source>
        <translation>FIKTIVE SPIELER</translation>
    </message>
    <message>
        <source>Use Fictional Players</source>
        <translation>Fiktive Spieler verwenden</translation>
    </message>
    <message>
        <source>Number of Divisions (each Conference):</source>
        <translation>Anzahl Divisionen (je Conference):</translation>
    </message>
    <message>
        <source>Number of Divisions:</source>
        <translation>Anzahl Divisionen:</translation>
    </message>
    <message>
        <source>Number of Teams (each Division):</source>
        <translation>Anzahl Teams (je Division):</translation>
    </message>
    <message>
        <source>Number of Teams (each Conference):</source>
        <translation>Anzahl Teams (je Conference):</translation>
    </message>
    <message>
        <source>Number of Teams:</source>
        <translation>Anzahl Teams:</translation>
    </message>
    <message>
        <source>SET LEAGUE &amp; TEAM NAMES:</source>
        <translation>NAMEN VON LIGA &amp; TEAMS:</translation>
    </message>
    <message>
        <source>Select Nation:</source>
        <translation>Land wählen:</translation>
    </message>
    <message>
        <source>Select a Region (optional):</source>
        <translation>Region wählen (optional):</translation>
    </message>
    <message>
        <source>League Name</source>
        <translation>Name der Liga</translation>
    </message>
    <message>
        <source>League Abbreviation</source>
        <translation>Kürzel der Liga</translation>
    </message>
    <message>
        <source>TEAM NAME</source>
        <translation>TEAMNAME</translation>
    </message>
    <message>
        <source>TEAM NICKNAME</source>
        <translation>SPITZNAME</translation>
    </message>
    <message>
        <source>ABB.</source>
        <translation>KÜRZEL</translation>
    </message>
    <message>
        <source>PARENT</source>
        <translation>STAMMTEAM</translation>
    </message>
    <message>
        <source>NATION</source>
        <translation>LAND</translation>
    </message>
    <message>
        <source>CITY</source>
        <translation>STADT</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>SET DRAFT OPTIONS (%1)</source>
        <translation>DRAFT-EINSTELLUNGEN (%1)</translation>
    </message>
    <message>
        <source>Draft Name</source>
        <translation>Name des Drafts</translation>
    </message>
    <message>
        <source>Draft Date (Month)</source>
        <translation>Draft-Termin (Monat)</translation>
    </message>
    <message>
        <source>Draft Date (Day)</source>
        <translation>Draft-Termin (Tag)</translation>
    </message>
    <message>
        <source>Draft Rounds</source>
        <translation>Draftrunden</translation>
    </message>
    <message>
        <source>Draft Order Type</source>
        <translation>Draft-Reihenfolge</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Lottery</source>
        <translation>Lotterie</translation>
    </message>
    <message>
        <source>Minimum Age</source>
        <translation>Mindestalter</translation>
    </message>
    <message>
        <source>Maximum Age</source>
        <translation>Höchstalter</translation>
    </message>
    <message>
        <source>EDIT LEAGUE SETTINGS (%1)</source>
        <translation>LIGA-EINSTELLUNGEN (%1)</translation>
    </message>
    <message>
        <source>Trade Frequency (0 - 100, higher -&gt; more trades)</source>
        <translation>Tradehäufigkeit (0–100, höher = mehr Trades)</translation>
    </message>
    <message>
        <source>PLAYER SALARIES</source>
        <translation>SPIELERGEHÄLTER</translation>
    </message>
    <message>
        <source>Typical Salary (Star)</source>
        <translation>Übliches Gehalt (Star)</translation>
    </message>
    <message>
        <source>Typical Salary (Good)</source>
        <translation>Übliches Gehalt (gut)</translation>
    </message>
    <message>
        <source>Typical Salary (Average)</source>
        <translation>Übliches Gehalt (Durchschnitt)</translation>
    </message>
    <message>
        <source>Typical Salary (Poor)</source>
        <translation>Übliches Gehalt (schwach)</translation>
    </message>
    <message>
        <source>GAME ENGINE SETTINGS</source>
        <translation>SPIELMODUL-EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>Goals / Game</source>
        <translation>Tore / Spiel</translation>
    </message>
    <message>
        <source>Assists / Goal</source>
        <translation>Vorlagen / Tor</translation>
    </message>
    <message>
        <source>Penalties / Game</source>
        <translation>Strafen / Spiel</translation>
    </message>
    <message>
        <source>SCHEDULE SETTINGS</source>
        <translation>SPIELPLAN</translation>
    </message>
    <message>
        <source>Games per Team</source>
        <translation>Spiele je Team</translation>
    </message>
    <message>
        <source>Games vs. Division Teams</source>
        <translation>Spiele gegen Divisionsgegner</translation>
    </message>
    <message>
        <source>Games vs. Conference Teams</source>
        <translation>Spiele gegen Conference-Gegner</translation>
    </message>
    <message>
        <source>Maximum Games per Week</source>
        <translation>Höchstens Spiele pro Woche</translation>
    </message>
    <message>
        <source>ENTER A NAME FOR THE GAME</source>
        <translation>NAME DES SPIELSTANDS</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Could not create graphics folder!</source>
        <translation>Der Grafikordner konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <source>The league needs a name: the standings, the schedule and the news call it by it.</source>
        <translation>Die Liga braucht einen Namen: Tabelle, Spielplan und Nachrichten nennen sie so.</translation>
    </message>
    <message>
        <source>The league needs an abbreviation: the tables show it beside every club.</source>
        <translation>Die Liga braucht eine Abkürzung: Die Tabellen zeigen sie neben jedem Verein.</translation>
    </message>
    <message>
        <source>The club in row %1 (%2) has no name: the standings would show a blank row.</source>
        <translation>Der Verein in Zeile %1 (%2) hat keinen Namen: Die Tabelle zeigte eine leere Zeile.</translation>
    </message>
    <message>
        <source>Two clubs are called the %1: each club needs a nickname of its own, or their farm clubs cannot be told apart.</source>
        <translation>Zwei Vereine heißen %1: Jeder Verein braucht einen eigenen Spitznamen, sonst sind ihre Farmteams nicht zu unterscheiden.</translation>
    </message>
    <message>
        <source>Two clubs have the abbreviation %1: each club needs one of its own.</source>
        <translation>Zwei Vereine haben die Abkürzung %1: Jeder Verein braucht eine eigene.</translation>
    </message>
    <message>
        <source>This game name already exists!</source>
        <translation>Dieser Spielname existiert bereits!</translation>
    </message>
    <message>
        <source>Could not create game folder!</source>
        <translation>Der Ordner des Spielstands konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Old Database Version!</source>
        <translation>Alte Datenbankversion!</translation>
    </message>
    <message>
        <source>This save is from an old version. Please start a new game.</source>
        <translation>Dieser Spielstand stammt aus einer alten Version. Bitte starte ein neues Spiel.</translation>
    </message>
    <message>
        <source>The base world of the fictional league is damaged and cannot be read.</source>
        <translation>Die Grundwelt der fiktiven Liga ist beschädigt und kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Invalid Database Version!</source>
        <translation>Ungültige Datenbankversion!</translation>
    </message>
    <message>
        <source>The base world holds no leagues to shape.</source>
        <translation>Die Grundwelt enthält keine Ligen, die sich gestalten ließen.</translation>
    </message>
    <message>
        <source>Round of Sixteen</source>
        <translation>Achtelfinale</translation>
    </message>
    <message>
        <source>Quarterfinals</source>
        <translation>Viertelfinale</translation>
    </message>
    <message>
        <source>Semifinals</source>
        <translation>Halbfinale</translation>
    </message>
    <message>
        <source>Finals</source>
        <translation>Finale</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>an</translation>
    </message>
    <message>
        <source>Playoffs Name</source>
        <translation>Name der Playoffs</translation>
    </message>
    <message>
        <source>Start Round</source>
        <translation>Erste Runde</translation>
    </message>
    <message>
        <source>Round of Sixteen Name</source>
        <translation>Name Achtelfinale</translation>
    </message>
    <message>
        <source>Quarterfinals Name</source>
        <translation>Name Viertelfinale</translation>
    </message>
    <message>
        <source>Semifinals Name</source>
        <translation>Name Halbfinale</translation>
    </message>
    <message>
        <source>Finals Name</source>
        <translation>Name Finale</translation>
    </message>
    <message>
        <source>WINS NEEDED</source>
        <translation>NÖTIGE SIEGE</translation>
    </message>
    <message>
        <source>DAYS REST BEFORE</source>
        <translation>RUHETAGE DAVOR</translation>
    </message>
    <message>
        <source>DAYS REST BETWEEN GAMES</source>
        <translation>RUHETAGE ZWISCHEN SPIELEN</translation>
    </message>
    <message>
        <source>FIX ARENA</source>
        <translation>FESTE HALLE</translation>
    </message>
    <message>
        <source>TWO LEG TIE MODE</source>
        <translation>HIN- UND RÜCKSPIEL</translation>
    </message>
    <message>
        <source>PARTICIPANTS</source>
        <translation>TEILNEHMER</translation>
    </message>
    <message>
        <source>Division Leader Seeded</source>
        <translation>Divisionssieger gesetzt</translation>
    </message>
    <message>
        <source>Conference Leader Seeded</source>
        <translation>Conference-Sieger gesetzt</translation>
    </message>
    <message>
        <source>Calculate Participants</source>
        <translation>Teilnehmer ermitteln</translation>
    </message>
    <message>
        <source>MATCHUPS</source>
        <translation>PAARUNGEN</translation>
    </message>
    <message>
        <source>Calculate MATCHUPS</source>
        <translation>Paarungen ermitteln</translation>
    </message>
    <message>
        <source>Use Matchups From Previous Round</source>
        <translation>Paarungen aus der Vorrunde übernehmen</translation>
    </message>
    <message>
        <source>Prefer Divisional Matchups</source>
        <translation>Paarungen innerhalb der Division bevorzugen</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Salary Cap (0 = None)</source>
        <translation>Gehaltsobergrenze (0 = keine)</translation>
    </message>
    <message>
        <source>Salary Floor (0 = None)</source>
        <translation>Gehaltsuntergrenze (0 = keine)</translation>
    </message>
    <message>
        <source>Trading</source>
        <translation>Trades</translation>
    </message>
    <message>
        <source>Trading Deadline</source>
        <translation>Trade-Deadline</translation>
    </message>
    <message>
        <source>Trading Deadline (Month)</source>
        <translation>Trade-Deadline (Monat)</translation>
    </message>
    <message>
        <source>Trading Deadline (Day)</source>
        <translation>Trade-Deadline (Tag)</translation>
    </message>
    <message>
        <source>Transfer Deadline</source>
        <translation>Transferschluss</translation>
    </message>
    <message>
        <source>Transfer Deadline (Month)</source>
        <translation>Transferschluss (Monat)</translation>
    </message>
    <message>
        <source>Transfer Deadline (Day)</source>
        <translation>Transferschluss (Tag)</translation>
    </message>
    <message>
        <source>League Rights</source>
        <translation>Ligarechte</translation>
    </message>
    <message>
        <source>ROSTER RULES</source>
        <translation>KADERREGELN</translation>
    </message>
    <message>
        <source>Players Dressed</source>
        <translation>Spieler im Aufgebot</translation>
    </message>
    <message>
        <source>Active Roster</source>
        <translation>Aktiver Kader</translation>
    </message>
    <message>
        <source>Contract Maximum</source>
        <translation>Höchstzahl Verträge</translation>
    </message>
    <message>
        <source>Player Protected List</source>
        <translation>Schutzliste</translation>
    </message>
    <message>
        <source>Eligible Skater</source>
        <translation>Schutzberechtigte Feldspieler</translation>
    </message>
    <message>
        <source>Eligible Goalies</source>
        <translation>Schutzberechtigte Torhüter</translation>
    </message>
    <message>
        <source>Waiver Counter</source>
        <translation>Waiver-Zähler</translation>
    </message>
    <message>
        <source>Injury Reserve List Duration</source>
        <translation>Dauer auf der Verletztenliste</translation>
    </message>
    <message>
        <source>Max. Foreign Players</source>
        <translation>Max. Ausländer</translation>
    </message>
    <message>
        <source>Min. Prospects Needed</source>
        <translation>Min. Nachwuchsspieler</translation>
    </message>
    <message>
        <source>Prospects Max Age</source>
        <translation>Höchstalter Nachwuchs</translation>
    </message>
    <message>
        <source>CONTRACT RULES</source>
        <translation>VERTRAGSREGELN</translation>
    </message>
    <message>
        <source>Entry Level Contracts</source>
        <translation>Einstiegsverträge</translation>
    </message>
    <message>
        <source>Entry Level Max. (0 = None)</source>
        <translation>Einstiegsvertrag max. (0 = keiner)</translation>
    </message>
    <message>
        <source>Minimum Salary (0 = None)</source>
        <translation>Mindestgehalt (0 = keines)</translation>
    </message>
    <message>
        <source>Free Agents</source>
        <translation>Vereinslose Spieler</translation>
    </message>
    <message>
        <source>Restricted FAs</source>
        <translation>Eingeschränkte Free Agents</translation>
    </message>
    <message>
        <source>Minor Option Needed</source>
        <translation>Farmteam-Option nötig</translation>
    </message>
    <message>
        <source>Minor Option Max Age</source>
        <translation>Farmteam-Option bis Alter</translation>
    </message>
    <message>
        <source>Buyout Regular Season</source>
        <translation>Auskauf in der Hauptrunde</translation>
    </message>
    <message>
        <source>2-Week Buyout</source>
        <translation>Auskauf nach 2 Wochen</translation>
    </message>
    <message>
        <source>Unconditional Waivers</source>
        <translation>Bedingungslose Waivers</translation>
    </message>
    <message>
        <source>GAME RULES</source>
        <translation>SPIELREGELN</translation>
    </message>
    <message>
        <source>Points Win</source>
        <translation>Punkte Sieg</translation>
    </message>
    <message>
        <source>Points Win Overtime</source>
        <translation>Punkte Sieg n. V.</translation>
    </message>
    <message>
        <source>Points Win Penalties</source>
        <translation>Punkte Sieg n. P.</translation>
    </message>
    <message>
        <source>Points Loss Overtime</source>
        <translation>Punkte Niederlage n. V.</translation>
    </message>
    <message>
        <source>Points Loss Penalties</source>
        <translation>Punkte Niederlage n. P.</translation>
    </message>
    <message>
        <source>Points Draw</source>
        <translation>Punkte Unentschieden</translation>
    </message>
    <message>
        <source>Overtime Skaters</source>
        <translation>Spieler in der Verl.</translation>
    </message>
    <message>
        <source>Length Overtime</source>
        <translation>Dauer der Verlängerung</translation>
    </message>
    <message>
        <source>Penalty Shots</source>
        <translation>Penaltyschießen</translation>
    </message>
    <message>
        <source>Sudden Death</source>
        <translation>Sudden Death</translation>
    </message>
    <message>
        <source>Overtime Draw</source>
        <translation>Remis nach Verl.</translation>
    </message>
    <message>
        <source>GAME RULES PLAYOFFS:</source>
        <translation>SPIELREGELN PLAYOFFS:</translation>
    </message>
    <message>
        <source>Period Length</source>
        <translation>Drittellänge</translation>
    </message>
    <message>
        <source>Major League</source>
        <translation>Erste Liga</translation>
    </message>
    <message>
        <source>MAL</source>
        <translation>EL</translation>
    </message>
    <message>
        <source>Minor League</source>
        <translation>Farmliga</translation>
    </message>
    <message>
        <source>MIL</source>
        <translation>FL</translation>
    </message>
    <message>
        <source>30 teams, 2 conferences, 6 divisions, 82 Games</source>
        <translation>30 Teams, 2 Conferences, 6 Divisionen, 82 Spiele</translation>
    </message>
    <message>
        <source>30 teams, 2 conferences, 4 divisions, 82 Games</source>
        <translation>30 Teams, 2 Conferences, 4 Divisionen, 82 Spiele</translation>
    </message>
    <message>
        <source>30 teams, 2 conferences, 4 divisions, 76 Games</source>
        <translation>30 Teams, 2 Conferences, 4 Divisionen, 76 Spiele</translation>
    </message>
    <message>
        <source>28 teams, 2 conferences, 4 divisions, 52 Games</source>
        <translation>28 Teams, 2 Conferences, 4 Divisionen, 52 Spiele</translation>
    </message>
    <message>
        <source>28 teams, 2 conferences, 6 divisions, 82 Games</source>
        <translation>28 Teams, 2 Conferences, 6 Divisionen, 82 Spiele</translation>
    </message>
    <message>
        <source>27 teams, 2 conferences, 6 divisions, 82 Games</source>
        <translation>27 Teams, 2 Conferences, 6 Divisionen, 82 Spiele</translation>
    </message>
    <message>
        <source>26 teams, 2 conferences, 4 divisions, 84 Games</source>
        <translation>26 Teams, 2 Conferences, 4 Divisionen, 84 Spiele</translation>
    </message>
    <message>
        <source>24 teams, 2 conferences, 4 divisions, 84 Games</source>
        <translation>24 Teams, 2 Conferences, 4 Divisionen, 84 Spiele</translation>
    </message>
    <message>
        <source>22 teams, 2 conferences, 4 divisions, 80 Games</source>
        <translation>22 Teams, 2 Conferences, 4 Divisionen, 80 Spiele</translation>
    </message>
    <message>
        <source>22 teams, 2 conferences, 4 divisions, 72 Games</source>
        <translation>22 Teams, 2 Conferences, 4 Divisionen, 72 Spiele</translation>
    </message>
    <message>
        <source>22 teams, 2 conferences, 5 divisions, 72 Games</source>
        <translation>22 Teams, 2 Conferences, 5 Divisionen, 72 Spiele</translation>
    </message>
    <message>
        <source>21 teams, 2 conferences, 4 divisions, 80 Games</source>
        <translation>21 Teams, 2 Conferences, 4 Divisionen, 80 Spiele</translation>
    </message>
    <message>
        <source>20 teams, 2 conferences, 4 divisions, 68 Games</source>
        <translation>20 Teams, 2 Conferences, 4 Divisionen, 68 Spiele</translation>
    </message>
    <message>
        <source>18 teams, 2 conferences, 4 divisions, 80 Games</source>
        <translation>18 Teams, 2 Conferences, 4 Divisionen, 80 Spiele</translation>
    </message>
    <message>
        <source>18 teams, 0 conferences, 3 divisions, 68 Games</source>
        <translation>18 Teams, 0 Conferences, 3 Divisionen, 68 Spiele</translation>
    </message>
    <message>
        <source>16 teams, 0 conferences, 0 divisions, 78 Games</source>
        <translation>16 Teams, 0 Conferences, 0 Divisionen, 78 Spiele</translation>
    </message>
    <message>
        <source>14 teams, 0 conferences, 3 divisions, 80 Games</source>
        <translation>14 Teams, 0 Conferences, 3 Divisionen, 80 Spiele</translation>
    </message>
    <message>
        <source>14 teams, 0 conferences, 3 divisions, 78 Games</source>
        <translation>14 Teams, 0 Conferences, 3 Divisionen, 78 Spiele</translation>
    </message>
    <message>
        <source>14 teams, 0 conferences, 0 divisions, 78 Games</source>
        <translation>14 Teams, 0 Conferences, 0 Divisionen, 78 Spiele</translation>
    </message>
    <message>
        <source>14 teams, 0 conferences, 0 divisions, 60 Games</source>
        <translation>14 Teams, 0 Conferences, 0 Divisionen, 60 Spiele</translation>
    </message>
    <message>
        <source>14 teams, 0 conferences, 0 divisions, 52 Games</source>
        <translation>14 Teams, 0 Conferences, 0 Divisionen, 52 Spiele</translation>
    </message>
    <message>
        <source>14 teams, 0 conferences, 0 divisions, 26 Games</source>
        <translation>14 Teams, 0 Conferences, 0 Divisionen, 26 Spiele</translation>
    </message>
    <message>
        <source>12 teams, 0 conferences, 2 divisions, 80 Games</source>
        <translation>12 Teams, 0 Conferences, 2 Divisionen, 80 Spiele</translation>
    </message>
    <message>
        <source>12 teams, 0 conferences, 2 divisions, 78 Games</source>
        <translation>12 Teams, 0 Conferences, 2 Divisionen, 78 Spiele</translation>
    </message>
    <message>
        <source>12 teams, 0 conferences, 0 divisions, 74 Games</source>
        <translation>12 Teams, 0 Conferences, 0 Divisionen, 74 Spiele</translation>
    </message>
    <message>
        <source>12 teams, 0 conferences, 0 divisions, 55 Games</source>
        <translation>12 Teams, 0 Conferences, 0 Divisionen, 55 Spiele</translation>
    </message>
    <message>
        <source>10 teams, 0 conferences, 0 divisions, 54 Games</source>
        <translation>10 Teams, 0 Conferences, 0 Divisionen, 54 Spiele</translation>
    </message>
    <message>
        <source>10 teams, 0 conferences, 2 divisions, 52 Games</source>
        <translation>10 Teams, 0 Conferences, 2 Divisionen, 52 Spiele</translation>
    </message>
    <message>
        <source>10 teams, 0 conferences, 0 divisions, 45 Games</source>
        <translation>10 Teams, 0 Conferences, 0 Divisionen, 45 Spiele</translation>
    </message>
    <message>
        <source>9 teams, 0 conferences, 0 divisions, 32 Games</source>
        <translation>9 Teams, 0 Conferences, 0 Divisionen, 32 Spiele</translation>
    </message>
    <message>
        <source>8 teams, 0 conferences, 0 divisions, 78 Games</source>
        <translation>8 Teams, 0 Conferences, 0 Divisionen, 78 Spiele</translation>
    </message>
    <message>
        <source>7 teams, 0 conferences, 0 divisions, 78 Games</source>
        <translation>7 Teams, 0 Conferences, 0 Divisionen, 78 Spiele</translation>
    </message>
    <message>
        <source>6 teams, 0 conferences, 0 divisions, 70 Games</source>
        <translation>6 Teams, 0 Conferences, 0 Divisionen, 70 Spiele</translation>
    </message>
    <message>
        <source>6 teams, 0 conferences, 0 divisions, 60 Games</source>
        <translation>6 Teams, 0 Conferences, 0 Divisionen, 60 Spiele</translation>
    </message>
    <message>
        <source>Create Game ...</source>
        <translation>Spiel wird erstellt …</translation>
    </message>
    <message>
        <source>Create Staff ...</source>
        <translation>Betreuer werden erstellt …</translation>
    </message>
    <message>
        <source>Create Players ...</source>
        <translation>Spieler werden erstellt …</translation>
    </message>
    <message>
        <source>Create Drafts ...</source>
        <translation>Drafts werden erstellt …</translation>
    </message>
    <message>
        <source>Prepare Teams ...</source>
        <translation>Teams werden vorbereitet …</translation>
    </message>
    <message>
        <source>Create Events ...</source>
        <translation>Ereignisse werden erstellt …</translation>
    </message>
    <message>
        <source>Create Initial Draft ...</source>
        <translation>Erster Draft wird erstellt …</translation>
    </message>
    <message>
        <source>SET PLAYOFFS OPTIONS (%1)</source>
        <translation>PLAYOFF-OPTIONEN FESTLEGEN (%1)</translation>
    </message>
    <message>
        <source>The salary floor (%1) lies above the salary cap (%2). Lower the floor or raise the cap.</source>
        <translation>Die Gehaltsuntergrenze (%1) liegt über der Gehaltsobergrenze (%2). Senke die Unter- oder erhöhe die Obergrenze.</translation>
    </message>
    <message>
        <source>The salary floor (%1) must lie at least %2 below the salary cap (%3), so that a club can dress a team at the minimum salary beside its stars.</source>
        <translation>Die Gehaltsuntergrenze (%1) muss mindestens %2 unter der Gehaltsobergrenze (%3) liegen, damit ein Club neben seinen Stars noch Spieler zum Mindestgehalt aufstellen kann.</translation>
    </message>
    <message>
        <source>The clubs start from free agents and could pay about %1 for their rosters: a salary floor of %2 lies out of their reach.</source>
        <translation>Die Clubs starten mit vereinslosen Spielern und könnten etwa %1 für ihre Kader zahlen: Eine Gehaltsuntergrenze von %2 ist für sie unerreichbar.</translation>
    </message>
    <message>
        <source>The draft&apos;s minimum age (%1) lies above its maximum age (%2).</source>
        <translation>Das Mindestalter des Drafts (%1) liegt über seinem Höchstalter (%2).</translation>
    </message>
    <message>
        <source>Copy Files ...</source>
        <translation>Dateien werden kopiert …</translation>
    </message>
    <message>
        <source>Load Continents ...</source>
        <translation>Kontinente werden geladen …</translation>
    </message>
    <message>
        <source>Load Players ...</source>
        <translation>Spieler werden geladen …</translation>
    </message>
    <message>
        <source>League Cup</source>
        <translation>Ligapokal</translation>
    </message>
    <message>
        <source>Load Teams ...</source>
        <translation>Teams werden geladen …</translation>
    </message>
    <message>
        <source>Load Rules ...</source>
        <translation>Regeln werden geladen …</translation>
    </message>
    <message>
        <source>Load Playoffs ...</source>
        <translation>Playoffs werden geladen …</translation>
    </message>
    <message>
        <source>Import Names ...</source>
        <translation>Namen werden importiert …</translation>
    </message>
    <message>
        <source>Regular Season Start</source>
        <translation>Start der Hauptrunde</translation>
    </message>
    <message>
        <source>Preseason Start</source>
        <translation>Start der Vorbereitung</translation>
    </message>
    <message>
        <source>Free Agents File</source>
        <translation>Spielermarkt öffnet</translation>
    </message>
    <message>
        <source>Initial Draft</source>
        <translation>Eröffnungsdraft</translation>
    </message>
    <message>
        <source>Division %1 Name</source>
        <translation>Name der Division %1</translation>
    </message>
    <message>
        <source>Conference %1 Name</source>
        <translation>Name der Conference %1</translation>
    </message>
    <message>
        <source>League</source>
        <translation>Liga</translation>
    </message>
    <message>
        <source>Confs Separate</source>
        <translation>Conf. getrennt</translation>
    </message>
    <message>
        <source>Divs Separate</source>
        <translation>Div. getrennt</translation>
    </message>
    <message>
        <source>Hist. NHL</source>
        <translation>Hist. NHL</translation>
    </message>
    <message>
        <source>SET LEAGUE RULES (%1)</source>
        <translation>LIGAREGELN FESTLEGEN (%1)</translation>
    </message>
</context>
<context>
    <name>StartGameDialog</name>
    <message>
        <source>Select Database</source>
        <translation>Datenbank wählen</translation>
    </message>
    <message>
        <source>Database Name:</source>
        <translation>Name der Datenbank:</translation>
    </message>
    <message>
        <source>Database Author:</source>
        <translation>Autor der Datenbank:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>No database was found in the folder %1.</source>
        <translation>Im Ordner %1 wurde keine Datenbank gefunden.</translation>
    </message>
    <message>
        <source>League Detail</source>
        <translation>Ligadetails</translation>
    </message>
    <message>
        <source>League</source>
        <translation>Liga</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detailgrad</translation>
    </message>
    <message>
        <source>Low Detail</source>
        <translation>Geringer Detailgrad</translation>
    </message>
    <message>
        <source>Medium Detail</source>
        <translation>Mittlerer Detailgrad</translation>
    </message>
    <message>
        <source>Full Detail</source>
        <translation>Voller Detailgrad</translation>
    </message>
    <message>
        <source>Create User</source>
        <translation>Manager anlegen</translation>
    </message>
    <message>
        <source>Game Name</source>
        <translation>Name des Spielstands</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Spitzname</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationalität</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>General Manager</source>
        <translation>Sportdirektor</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>Playing Experience</source>
        <translation>Spielerfahrung</translation>
    </message>
    <message>
        <source>Non-Professional</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Semi-Professional</source>
        <translation>Halbprofi</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profi</translation>
    </message>
    <message>
        <source>Favourite Team</source>
        <translation>Lieblingsteam</translation>
    </message>
    <message>
        <source>Can be fired</source>
        <translation>Kündbar</translation>
    </message>
    <message>
        <source>Select a team</source>
        <translation>Wähle ein Team</translation>
    </message>
    <message>
        <source>No Team</source>
        <translation>Kein Team</translation>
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
        <translation>Physisch</translation>
    </message>
    <message>
        <source>Offensive</source>
        <translation>Offensiv</translation>
    </message>
    <message>
        <source>Defensive</source>
        <translation>Defensiv</translation>
    </message>
    <message>
        <source>Goalie</source>
        <translation>Torhüter</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Shoots</source>
        <translation>Schießt</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The new world could not be written to %1.</source>
        <translation>Die neue Welt konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>No database was found.</source>
        <translation>Es wurde keine Datenbank gefunden.</translation>
    </message>
    <message>
        <source>The database file %1 is damaged and cannot be read.</source>
        <translation>Die Datenbankdatei %1 ist beschädigt und kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>GM / Head Coach</source>
        <translation>Sportdirektor / Cheftrainer</translation>
    </message>
    <message>
        <source>Create World</source>
        <translation>Welt wird erstellt</translation>
    </message>
    <message>
        <source>Generate Attributes</source>
        <translation>Attribute werden erzeugt</translation>
    </message>
    <message>
        <source>Create Contracts</source>
        <translation>Verträge werden erstellt</translation>
    </message>
    <message>
        <source>Process Teams</source>
        <translation>Teams werden verarbeitet</translation>
    </message>
    <message>
        <source>Regular Season Start</source>
        <translation>Start der Hauptrunde</translation>
    </message>
    <message>
        <source>Preseason Start</source>
        <translation>Start der Vorbereitung</translation>
    </message>
    <message>
        <source>Trading Deadline</source>
        <translation>Trade-Deadline</translation>
    </message>
    <message>
        <source>Transfer Deadline</source>
        <translation>Transferschluss</translation>
    </message>
    <message>
        <source>Free Agents File</source>
        <translation>Spielermarkt öffnet</translation>
    </message>
    <message>
        <source>Offer Sheets</source>
        <translation>Offer Sheets</translation>
    </message>
    <message>
        <source>Agg</source>
        <translation>Agg</translation>
    </message>
    <message>
        <source>Bra</source>
        <translation>Mut</translation>
    </message>
    <message>
        <source>Det</source>
        <translation>Ent</translation>
    </message>
    <message>
        <source>Tea</source>
        <translation>Tea</translation>
    </message>
    <message>
        <source>Lea</source>
        <translation>Füh</translation>
    </message>
    <message>
        <source>Tem</source>
        <translation>Tem</translation>
    </message>
    <message>
        <source>Coa</source>
        <translation>Ler</translation>
    </message>
    <message>
        <source>Acc</source>
        <translation>Ant</translation>
    </message>
    <message>
        <source>Agi</source>
        <translation>Bew</translation>
    </message>
    <message>
        <source>Bal</source>
        <translation>Glg</translation>
    </message>
    <message>
        <source>Spe</source>
        <translation>Scn</translation>
    </message>
    <message>
        <source>Sta</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Str</source>
        <translation>Kra</translation>
    </message>
    <message>
        <source>Fig</source>
        <translation>Kmp</translation>
    </message>
    <message>
        <source>GRe</source>
        <translation>TRe</translation>
    </message>
    <message>
        <source>GSt</source>
        <translation>TAu</translation>
    </message>
    <message>
        <source>Scr</source>
        <translation>Sin</translation>
    </message>
    <message>
        <source>GOp</source>
        <translation>Frl</translation>
    </message>
    <message>
        <source>Pas</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Puc</source>
        <translation>Scf</translation>
    </message>
    <message>
        <source>ShA</source>
        <translation>SGe</translation>
    </message>
    <message>
        <source>ShR</source>
        <translation>SRw</translation>
    </message>
    <message>
        <source>OfR</source>
        <translation>OLs</translation>
    </message>
    <message>
        <source>Che</source>
        <translation>Chk</translation>
    </message>
    <message>
        <source>Fac</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Kör</translation>
    </message>
    <message>
        <source>ShB</source>
        <translation>SBl</translation>
    </message>
    <message>
        <source>Pok</source>
        <translation>Stc</translation>
    </message>
    <message>
        <source>DeR</source>
        <translation>DLs</translation>
    </message>
    <message>
        <source>Blo</source>
        <translation>Blo</translation>
    </message>
    <message>
        <source>Glo</source>
        <translation>Fan</translation>
    </message>
    <message>
        <source>Reb</source>
        <translation>Abp</translation>
    </message>
    <message>
        <source>Rec</source>
        <translation>Erh</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>MTo</source>
        <translation>Men</translation>
    </message>
    <message>
        <source>Ska</source>
        <translation>Eis</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Opening Day</source>
        <translation>Saisonauftakt</translation>
    </message>
    <message>
        <source>Historical</source>
        <translation>Historisch</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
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
        <translation>Alte Datenbankversion!</translation>
    </message>
    <message>
        <source>This save is from an old version. Please start a new game.</source>
        <translation>Dieser Spielstand stammt aus einer alten Version. Bitte starte ein neues Spiel.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>The historical start set is damaged and cannot be read.</source>
        <translation>Der historische Startsatz ist beschädigt und kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Invalid Database Version!</source>
        <translation>Ungültige Datenbankversion!</translation>
    </message>
    <message>
        <source>Select a Historical Season:</source>
        <translation>Wähle eine historische Saison:</translation>
    </message>
    <message>
        <source>Start Year</source>
        <translation>Startjahr</translation>
    </message>
    <message>
        <source>Retire player in actual year</source>
        <translation>Spieler im tatsächlichen Jahr zurücktreten lassen</translation>
    </message>
    <message>
        <source>Automatically expand league</source>
        <translation>Liga automatisch erweitern</translation>
    </message>
    <message>
        <source>Hold expansion draft</source>
        <translation>Expansion Draft abhalten</translation>
    </message>
    <message>
        <source>Draft Rookies</source>
        <translation>Rookies draften</translation>
    </message>
    <message>
        <source>Generate Rookies at Age 17</source>
        <translation>Rookies mit 17 Jahren erzeugen</translation>
    </message>
    <message>
        <source>Player development...</source>
        <translation>Spielerentwicklung …</translation>
    </message>
    <message>
        <source>Enter a name for the game</source>
        <translation>Gib dem Spielstand einen Namen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>The historical start set offers no season before the current one.</source>
        <translation>Der historische Startsatz bietet keine Saison vor der aktuellen.</translation>
    </message>
    <message>
        <source>Invalid Game Name!</source>
        <translation>Ungültiger Spielname!</translation>
    </message>
    <message>
        <source>This game name already exists!</source>
        <translation>Dieser Spielname existiert bereits!</translation>
    </message>
    <message>
        <source>Could not create game folder!</source>
        <translation>Der Ordner des Spielstands konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Could not create graphics folder!</source>
        <translation>Der Grafikordner konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Copy Files ...</source>
        <translation>Dateien werden kopiert …</translation>
    </message>
    <message>
        <source>Load Continents ...</source>
        <translation>Kontinente werden geladen …</translation>
    </message>
    <message>
        <source>Load Players ...</source>
        <translation>Spieler werden geladen …</translation>
    </message>
    <message>
        <source>Load Events ...</source>
        <translation>Ereignisse werden geladen …</translation>
    </message>
    <message>
        <source>Import Names ...</source>
        <translation>Namen werden importiert …</translation>
    </message>
    <message>
        <source>Create World</source>
        <translation>Welt wird erstellt</translation>
    </message>
    <message>
        <source>Generate Attributes</source>
        <translation>Attribute werden erzeugt</translation>
    </message>
    <message>
        <source>Create Contracts</source>
        <translation>Verträge werden erstellt</translation>
    </message>
    <message>
        <source>Generate Team Staff</source>
        <translation>Betreuerstäbe werden erzeugt</translation>
    </message>
    <message>
        <source>Team KI</source>
        <translation>Team-KI</translation>
    </message>
    <message>
        <source>Team History</source>
        <translation>Team-Geschichte</translation>
    </message>
    <message>
        <source>Recalculate player ratings before each season</source>
        <translation>Spielerwerte vor jeder Saison neu berechnen</translation>
    </message>
    <message>
        <source>Use Rimeholt development engine</source>
        <translation>Rimeholt-Entwicklungsmodell verwenden</translation>
    </message>
    <message>
        <source>Regular Season Start</source>
        <translation>Start der Hauptrunde</translation>
    </message>
    <message>
        <source>Preseason Start</source>
        <translation>Start der Vorbereitung</translation>
    </message>
    <message>
        <source>Trading Deadline</source>
        <translation>Trade-Deadline</translation>
    </message>
    <message>
        <source>Free Agents File</source>
        <translation>Spielermarkt öffnet</translation>
    </message>
    <message>
        <source>Offer Sheets</source>
        <translation>Offer Sheets</translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>WEBSITE</source>
        <translation>WEBSEITE</translation>
    </message>
    <message>
        <source>FORUMS</source>
        <translation>FOREN</translation>
    </message>
    <message>
        <source>CREDITS</source>
        <translation>CREDITS</translation>
    </message>
    <message>
        <source>MANUAL</source>
        <translation>HANDBUCH</translation>
    </message>
    <message>
        <source>Version %1, %2</source>
        <translation>Version %1, %2</translation>
    </message>
    <message>
        <source>Enter a name for the game ...</source>
        <translation>Gib einen Namen für das Spiel ein ...</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>No Browser</source>
        <translation>Kein Browser</translation>
    </message>
    <message>
        <source>No browser could be started: %1</source>
        <translation>Es konnte kein Browser gestartet werden: %1</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>WEITERSPIELEN</translation>
    </message>
    <message>
        <source>LOAD GAME</source>
        <translation>SPIEL LADEN</translation>
    </message>
    <message>
        <source>NEW GAME</source>
        <translation>NEUES SPIEL</translation>
    </message>
    <message>
        <source>HISTORICAL SEASON</source>
        <translation>HISTORISCHE SAISON</translation>
    </message>
    <message>
        <source>CUSTOM LEAGUE</source>
        <translation>EIGENE LIGA</translation>
    </message>
    <message>
        <source>QUICK-START SET</source>
        <translation>SCHNELLSTART</translation>
    </message>
    <message>
        <source>PREFERENCES</source>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>NEW GAME FROM DATABASE</source>
        <translation>NEUES SPIEL AUS DATENBANK</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>BEENDEN</translation>
    </message>
    <message>
        <source>start a new game</source>
        <translation>ein neues Spiel beginnst</translation>
    </message>
    <message>
        <source>load a game</source>
        <translation>ein Spiel lädst</translation>
    </message>
</context>
<context>
    <name>StatsBox</name>
    <message>
        <source>GAME STATS</source>
        <translation>SPIELSTATISTIK</translation>
    </message>
    <message>
        <source>STAT</source>
        <translation>WERT</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Tore</translation>
    </message>
    <message>
        <source>Powerplays</source>
        <translation>Überzahlspiele</translation>
    </message>
    <message>
        <source>PP Goals</source>
        <translation>Überzahltore</translation>
    </message>
    <message>
        <source>SH Goals</source>
        <translation>Unterzahltore</translation>
    </message>
    <message>
        <source>Shots</source>
        <translation>Schüsse</translation>
    </message>
    <message>
        <source>Shots Blocked</source>
        <translation>Geblockte Schüsse</translation>
    </message>
    <message>
        <source>Shots Missed</source>
        <translation>Schüsse daneben</translation>
    </message>
    <message>
        <source>Faceoffs Won</source>
        <translation>Gewonnene Bullys</translation>
    </message>
    <message>
        <source>Giveaways</source>
        <translation>Scheibenverluste</translation>
    </message>
    <message>
        <source>Takeaways</source>
        <translation>Scheibengewinne</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>Penalty Minutes</source>
        <translation>Strafminuten</translation>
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
        <translation>SPIELER</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>Sp</translation>
    </message>
</context>
<context>
    <name>TacticsPage</name>
    <message>
        <source>LINES SETTINGS</source>
        <translation>REIHEN</translation>
    </message>
    <message>
        <source>TEAM SETTINGS</source>
        <translation>TEAM</translation>
    </message>
    <message>
        <source>SELECTED LINE</source>
        <translation>GEWÄHLTE REIHE</translation>
    </message>
    <message>
        <source>ZONE ASSIGNMENT</source>
        <translation>ZONENAUFTEILUNG</translation>
    </message>
    <message>
        <source>Offensive Settings</source>
        <translation>Offensive</translation>
    </message>
    <message>
        <source>Defensive Settings</source>
        <translation>Defensive</translation>
    </message>
    <message>
        <source>While your team is in possession of the puck in that zone.</source>
        <translation>Wenn dein Team in diesem Drittel die Scheibe hat.</translation>
    </message>
    <message>
        <source>While the opposing team is in possession of the puck in that zone.</source>
        <translation>Wenn der Gegner in diesem Drittel die Scheibe hat.</translation>
    </message>
    <message>
        <source>Your players&apos; assigned locations while your team is in possession of the puck in that zone. The left side of this diagram is always the defensive zone of the team controlling the puck.  Click and drag a player&apos;s number to change his zone.</source>
        <translation>Die Positionen deiner Spieler, während dein Team in dieser Zone die Scheibe hat. Links im Diagramm liegt immer das Verteidigungsdrittel des Teams in Scheibenbesitz. Ziehe die Nummer eines Spielers, um seine Zone zu ändern.</translation>
    </message>
    <message>
        <source>Your players&apos; assigned locations while the opposing team is in possession of the puck in that zone. The left side of this diagram is always the defensive zone of the team controlling the puck.  Click and drag a player&apos;s number to change his zone.</source>
        <translation>Die Positionen deiner Spieler, während der Gegner in dieser Zone die Scheibe hat. Links im Diagramm liegt immer das Verteidigungsdrittel des Teams in Scheibenbesitz. Ziehe die Nummer eines Spielers, um seine Zone zu ändern.</translation>
    </message>
    <message>
        <source>1st Line</source>
        <translation>1. Reihe</translation>
    </message>
    <message>
        <source>2nd Line</source>
        <translation>2. Reihe</translation>
    </message>
    <message>
        <source>3rd Line</source>
        <translation>3. Reihe</translation>
    </message>
    <message>
        <source>4th Line</source>
        <translation>4. Reihe</translation>
    </message>
    <message>
        <source>1st PP 5 on 4</source>
        <translation>1. ÜZ 5 gegen 4</translation>
    </message>
    <message>
        <source>2nd PP 5 on 4</source>
        <translation>2. ÜZ 5 gegen 4</translation>
    </message>
    <message>
        <source>1st PP 5 on 3</source>
        <translation>1. ÜZ 5 gegen 3</translation>
    </message>
    <message>
        <source>2nd PP 5 on 3</source>
        <translation>2. ÜZ 5 gegen 3</translation>
    </message>
    <message>
        <source>1st PK 4 on 5</source>
        <translation>1. UZ 4 gegen 5</translation>
    </message>
    <message>
        <source>2nd PK 4 on 5</source>
        <translation>2. UZ 4 gegen 5</translation>
    </message>
    <message>
        <source>3rd PK 4 on 5</source>
        <translation>3. UZ 4 gegen 5</translation>
    </message>
    <message>
        <source>1st PK 3 on 5</source>
        <translation>1. UZ 3 gegen 5</translation>
    </message>
    <message>
        <source>2nd PK 3 on 5</source>
        <translation>2. UZ 3 gegen 5</translation>
    </message>
    <message>
        <source>1st 4 on 4</source>
        <translation>1. 4 gegen 4</translation>
    </message>
    <message>
        <source>2nd 4 on 4</source>
        <translation>2. 4 gegen 4</translation>
    </message>
    <message>
        <source>Not used in games</source>
        <translation>Nicht im Spiel eingesetzt</translation>
    </message>
    <message>
        <source>TACTICAL CHOICES</source>
        <translation>TAKTISCHE VORGABEN</translation>
    </message>
    <message>
        <source>Shoot/Pass Preference</source>
        <translation>Schuss oder Pass</translation>
    </message>
    <message>
        <source>Whether your team tends to shoot at every opportunity, or prefers to pass to improve the scoring chance.</source>
        <translation>Ob dein Team bei jeder Gelegenheit schießt oder lieber noch einen Pass spielt, um die Chance zu verbessern.</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Schießen</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passen</translation>
    </message>
    <message>
        <source>Physical Instructions</source>
        <translation>Körperspiel</translation>
    </message>
    <message>
        <source>Whether your team plays physically at the risk of more penalties, or backs off to lower the odds of being penalized.</source>
        <translation>Ob dein Team hart spielt und mehr Strafen riskiert oder zurückhaltend bleibt, um seltener auf die Strafbank zu müssen.</translation>
    </message>
    <message>
        <source>Avoid Penalties</source>
        <translation>Strafen vermeiden</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Normales Spiel</translation>
    </message>
    <message>
        <source>Physical Play</source>
        <translation>Hartes Spiel</translation>
    </message>
    <message>
        <source>Offensive Zone Entry</source>
        <translation>Einfahrt ins Angriffsdrittel</translation>
    </message>
    <message>
        <source>Whether you prefer to skate the puck into the zone, set up a pass near the blueline, or dump the puck in and attempt to recover it.</source>
        <translation>Ob dein Team die Scheibe ins Drittel trägt, an der blauen Linie einen Pass spielt oder sie hineinschießt und nachsetzt.</translation>
    </message>
    <message>
        <source>Dump</source>
        <translation>Hineinschießen</translation>
    </message>
    <message>
        <source>Skate</source>
        <translation>Laufen</translation>
    </message>
    <message>
        <source>Checking Effort</source>
        <translation>Forechecking</translation>
    </message>
    <message>
        <source>The level at which you pressure the puck carrier; more active pressure increases the likelihood of a turnover but also leaves you more vulnerable to defensive breakdowns.</source>
        <translation>Wie sehr dein Team den Scheibenführenden unter Druck setzt; mehr Druck erzwingt mehr Scheibenverluste, öffnet aber auch Lücken in der Abwehr.</translation>
    </message>
    <message>
        <source>Very Passive</source>
        <translation>Sehr passiv</translation>
    </message>
    <message>
        <source>Passive</source>
        <translation>Passiv</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Very Active</source>
        <translation>Sehr aktiv</translation>
    </message>
    <message>
        <source>Offensive Risk-Taking</source>
        <translation>Offensives Risiko</translation>
    </message>
    <message>
        <source>The number of offensive risks you take; more risks lead to more scoring, but also to more turnovers by your team.</source>
        <translation>Wie viel dein Team im Angriff riskiert; mehr Risiko bringt mehr Tore, aber auch mehr Scheibenverluste.</translation>
    </message>
    <message>
        <source>Very Low-Risk</source>
        <translation>Sehr sicher</translation>
    </message>
    <message>
        <source>Low-Risk</source>
        <translation>Sicher</translation>
    </message>
    <message>
        <source>High-Risk</source>
        <translation>Riskant</translation>
    </message>
    <message>
        <source>Very High-Risk</source>
        <translation>Sehr riskant</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>The pace of the game you attempt to enforce while controlling the puck; slower tempos will make your team&apos;s actions take slightly longer.</source>
        <translation>Das Tempo, das dein Team mit der Scheibe vorgibt; bei langsamerem Tempo dauern die Aktionen etwas länger.</translation>
    </message>
    <message>
        <source>Very Low</source>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>ICETIME TARGET</source>
        <translation>ANGESTREBTE EISZEIT</translation>
    </message>
    <message>
        <source>Pull Goalie (Down by 1 Goal)</source>
        <translation>Torhüter raus (1 Tor hinten)</translation>
    </message>
    <message>
        <source>Pull Goalie (Down by 2 Goals)</source>
        <translation>Torhüter raus (2 Tore hinten)</translation>
    </message>
    <message>
        <source>Shot Targeting</source>
        <translation>Schussziel</translation>
    </message>
    <message>
        <source>The number of minutes your assistant will attempt to use the forwards listed below.  This may vary according in response to changing game situations like penalties, ejections, and injuries.</source>
        <translation>Die Minuten, die dein Assistent die unten stehenden Stürmer einsetzen will. Das kann sich je nach Spielverlauf ändern, etwa durch Strafen, Spieldauerstrafen und Verletzungen.</translation>
    </message>
    <message>
        <source>The number of minutes your assistant will attempt to use the defencemen listed below.  This may vary according in response to changing game situations like penalties, ejections, and injuries.</source>
        <translation>Die Minuten, die dein Assistent die unten stehenden Verteidiger einsetzen will. Das kann sich je nach Spielverlauf ändern, etwa durch Strafen, Spieldauerstrafen und Verletzungen.</translation>
    </message>
    <message>
        <source>The percentage of time your assistant will attempt to use the forwards listed below on the power play.  This may vary according in response to changing game situations like penalties, ejections, and injuries.</source>
        <translation>Der Anteil der Überzahlzeit, in dem dein Assistent die unten stehenden Stürmer einsetzen will. Das kann sich je nach Spielverlauf ändern, etwa durch Strafen, Spieldauerstrafen und Verletzungen.</translation>
    </message>
    <message>
        <source>The percentage of time your assistant will attempt to use the defencemen listed below in this situation.  This may vary in response to changing game situations like penalties, ejections, and injuries.</source>
        <translation>Der Anteil der Zeit, in dem dein Assistent die unten stehenden Verteidiger in dieser Lage einsetzen will. Das kann sich je nach Spielverlauf ändern, etwa durch Strafen, Spieldauerstrafen und Verletzungen.</translation>
    </message>
    <message>
        <source>Forwards (Minutes)</source>
        <translation>Stürmer (Minuten)</translation>
    </message>
    <message>
        <source>Defender (Minutes)</source>
        <translation>Verteidiger (Minuten)</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Sehr schnell</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Sehr langsam</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message>
        <source>High-Glove</source>
        <translation>Hoch Fanghand</translation>
    </message>
    <message>
        <source>High-Stick</source>
        <translation>Hoch Stockhand</translation>
    </message>
    <message>
        <source>Low Shots</source>
        <translation>Flache Schüsse</translation>
    </message>
    <message>
        <source>Forwards (%)</source>
        <translation>Stürmer (%)</translation>
    </message>
    <message>
        <source>Defender (%)</source>
        <translation>Verteidiger (%)</translation>
    </message>
    <message>
        <source>Defencemen (Minutes)</source>
        <translation>Verteidiger (Minuten)</translation>
    </message>
    <message>
        <source>Defencemen (%)</source>
        <translation>Verteidiger (%)</translation>
    </message>
</context>
<context>
    <name>TacticsScreen</name>
    <message>
        <source>LINEUP</source>
        <translation>REIHEN</translation>
    </message>
    <message>
        <source>TACTICS</source>
        <translation>TAKTIK</translation>
    </message>
    <message>
        <source>SAVE TEMPLATE</source>
        <translation>ALS VORLAGE</translation>
    </message>
    <message>
        <source>Stores this club&apos;s tactics, its zone assignments included, as a new template.</source>
        <translation>Speichert die Taktik dieses Teams samt Zonenaufteilung als neue Vorlage.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>%1 Saved</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ROSTER</source>
        <translation>KADER</translation>
    </message>
</context>
<context>
    <name>TeamEditScreen</name>
    <message>
        <source>Very Small</source>
        <translation>Sehr klein</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Very Big</source>
        <translation>Sehr groß</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Riesig</translation>
    </message>
    <message>
        <source>Disloyal</source>
        <translation>Untreu</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Loyal</source>
        <translation>Treu</translation>
    </message>
    <message>
        <source>Very Loyal</source>
        <translation>Sehr treu</translation>
    </message>
    <message>
        <source>Fanatic</source>
        <translation>Fanatisch</translation>
    </message>
    <message>
        <source>EDIT TEAM</source>
        <translation>ÄNDERN</translation>
    </message>
    <message>
        <source>TEAM DETAILS</source>
        <translation>TEAMDATEN</translation>
    </message>
    <message>
        <source>Team Name</source>
        <translation>Teamname</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Spitzname</translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>Nick First</source>
        <translation>Spitzname zuerst</translation>
    </message>
    <message>
        <source>Use Always Nick</source>
        <translation>Immer Spitzname</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>Market Size</source>
        <translation>Marktgröße</translation>
    </message>
    <message>
        <source>Fan Loyalty</source>
        <translation>Fantreue</translation>
    </message>
    <message>
        <source>Arena</source>
        <translation>Stadion</translation>
    </message>
    <message>
        <source>Basis Attendance</source>
        <translation>Grundzuschauerzahl</translation>
    </message>
    <message>
        <source>Primary Color</source>
        <translation>Hauptfarbe</translation>
    </message>
    <message>
        <source>Secondary Color</source>
        <translation>Zweitfarbe</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>SELECT COLOR</source>
        <translation>FARBE WÄHLEN</translation>
    </message>
    <message>
        <source>ARENA</source>
        <translation>HALLE</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapazität</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>(higher -&gt; better)</source>
        <translation>(höher = besser)</translation>
    </message>
    <message>
        <source>Luxury Boxes</source>
        <translation>Logen</translation>
    </message>
    <message>
        <source>DRAFT:</source>
        <translation>DRAFT:</translation>
    </message>
    <message>
        <source>SAVE CHANGES</source>
        <translation>SPEICHERN</translation>
    </message>
    <message>
        <source>Use Nickname in front of Name</source>
        <translation>Spitzname vor dem Namen</translation>
    </message>
    <message>
        <source>Use Nickname instead of Name</source>
        <translation>Spitzname statt Namen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>%1 Round: %2</source>
        <translation>%1 Runde: %2</translation>
    </message>
</context>
<context>
    <name>TeamHomeScreen</name>
    <message>
        <source>Goals</source>
        <translation>Tore</translation>
    </message>
    <message>
        <source>Assists</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Goals PP</source>
        <translation>Tore ÜZ</translation>
    </message>
    <message>
        <source>Goals SH</source>
        <translation>Tore UZ</translation>
    </message>
    <message>
        <source>Goals Against</source>
        <translation>Gegentore</translation>
    </message>
    <message>
        <source>Goals Against PP</source>
        <translation>Gegentore UZ</translation>
    </message>
    <message>
        <source>Goals Against SH</source>
        <translation>Gegentore ÜZ</translation>
    </message>
    <message>
        <source>PP Chances</source>
        <translation>Überzahlspiele</translation>
    </message>
    <message>
        <source>SH Chances</source>
        <translation>Unterzahlspiele</translation>
    </message>
    <message>
        <source>TEAM HOME</source>
        <translation>TEAM</translation>
    </message>
    <message>
        <source>SCHEDULE</source>
        <translation>SPIELPLAN</translation>
    </message>
    <message>
        <source>SCORING LEADERS</source>
        <translation>TOPSCORER</translation>
    </message>
    <message>
        <source>CURRENT INJURIES</source>
        <translation>AKTUELLE VERLETZUNGEN</translation>
    </message>
    <message>
        <source>WHO&apos;S HOT?</source>
        <translation>WER IST IN FORM?</translation>
    </message>
    <message>
        <source>AFFILIATIONS</source>
        <translation>PARTNERTEAMS</translation>
    </message>
    <message>
        <source>TOP PROSPECTS</source>
        <translation>TOP-TALENTE</translation>
    </message>
    <message>
        <source>%1 G, %2 A in %3 GP</source>
        <translation>%1 T, %2 A in %3 Sp.</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Niemand</translation>
    </message>
    <message>
        <source>No Affiliation</source>
        <translation>Kein Partnerteam</translation>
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
        <translation>Sp</translation>
    </message>
    <message>
        <source>P</source>
        <translation>Pkt</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATUM</translation>
    </message>
    <message>
        <source>NEXT GAMES</source>
        <translation>NÄCHSTE</translation>
    </message>
    <message>
        <source>WHO&apos;S NOT?</source>
        <translation>WER IST AUSSER FORM?</translation>
    </message>
    <message>
        <source>%1 RANKINGS</source>
        <translation>%1 RANGLISTEN</translation>
    </message>
    <message>
        <source>CONFERENCE</source>
        <translation>CONFERENCE</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
</context>
<context>
    <name>TeamInfoScreen</name>
    <message>
        <source>Team Info</source>
        <translation>Teaminfo</translation>
    </message>
    <message>
        <source>Roster</source>
        <translation>Kader</translation>
    </message>
    <message>
        <source>League Info</source>
        <translation>Liga</translation>
    </message>
    <message>
        <source>League</source>
        <translation>Liga</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conference</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Finance Info</source>
        <translation>Finanzen</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>Gehälter</translation>
    </message>
    <message>
        <source>Budget (Spare)</source>
        <translation>Budget (frei)</translation>
    </message>
    <message>
        <source>Market Size</source>
        <translation>Marktgröße</translation>
    </message>
    <message>
        <source>Fan Loyality</source>
        <translation>Fantreue</translation>
    </message>
    <message>
        <source>Arena Info</source>
        <translation>Stadion</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapazität</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Club Seats</source>
        <translation>Logen</translation>
    </message>
    <message>
        <source>Affiliation Info</source>
        <translation>Partnerteams</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Stammteam</translation>
    </message>
    <message>
        <source>Affiliation From</source>
        <translation>Farmteam</translation>
    </message>
    <message>
        <source>%1:  Team Info</source>
        <translation>%1:  Teaminfo</translation>
    </message>
</context>
<context>
    <name>TeamMenuDialog</name>
    <message>
        <source>BASICS</source>
        <translation>GRUNDLAGEN</translation>
    </message>
    <message>
        <source>Team Home Screen</source>
        <translation>Team-Startseite</translation>
    </message>
    <message>
        <source>Scores / Schedule</source>
        <translation>Ergebnisse / Spielplan</translation>
    </message>
    <message>
        <source>MANAGEMENT</source>
        <translation>MANAGEMENT</translation>
    </message>
    <message>
        <source>Roster Overview</source>
        <translation>Kaderübersicht</translation>
    </message>
    <message>
        <source>Lines Setup</source>
        <translation>Reihen aufstellen</translation>
    </message>
    <message>
        <source>Tactics</source>
        <translation>Taktik</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>TRANSACTIONS</source>
        <translation>TRANSAKTIONEN</translation>
    </message>
    <message>
        <source>Free Agent Center</source>
        <translation>Vereinslose Spieler</translation>
    </message>
    <message>
        <source>Injury Reserve List</source>
        <translation>Verletztenliste</translation>
    </message>
    <message>
        <source>Waiver</source>
        <translation>Waiver</translation>
    </message>
    <message>
        <source>Trade Player(s)</source>
        <translation>Spieler tauschen</translation>
    </message>
    <message>
        <source>Trading Block</source>
        <translation>Transferliste</translation>
    </message>
    <message>
        <source>Unsigned Draftees</source>
        <translation>Ungebundene Draftspieler</translation>
    </message>
    <message>
        <source>FRONT OFFICE</source>
        <translation>GESCHÄFTSSTELLE</translation>
    </message>
    <message>
        <source>Team Finances</source>
        <translation>Teamfinanzen</translation>
    </message>
    <message>
        <source>Salary Obligations</source>
        <translation>Gehaltsverpflichtungen</translation>
    </message>
    <message>
        <source>Possible Free Agents</source>
        <translation>Mögliche Vereinslose</translation>
    </message>
    <message>
        <source>Scouting</source>
        <translation>Scouting</translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>INFO &amp; REPORTS</source>
        <translation>INFO &amp; BERICHTE</translation>
    </message>
    <message>
        <source>Team News</source>
        <translation>Team-Nachrichten</translation>
    </message>
    <message>
        <source>Transaction Report</source>
        <translation>Transaktionsbericht</translation>
    </message>
    <message>
        <source>Team History</source>
        <translation>Team-Geschichte</translation>
    </message>
    <message>
        <source>Edit Team</source>
        <translation>Team bearbeiten</translation>
    </message>
</context>
<context>
    <name>TeamScheduleScreen</name>
    <message>
        <source>TEAM HOME</source>
        <translation>TEAM</translation>
    </message>
    <message>
        <source>SCHEDULE</source>
        <translation>SPIELPLAN</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATUM</translation>
    </message>
    <message>
        <source>AWAY TEAM</source>
        <translation>GASTTEAM</translation>
    </message>
    <message>
        <source>HOME TEAM</source>
        <translation>HEIMTEAM</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>ERGEBNIS</translation>
    </message>
</context>
<context>
    <name>TeamStaffScreen</name>
    <message>
        <source>OWNER</source>
        <translation>BESITZER</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationalität</translation>
    </message>
    <message>
        <source>Confidence</source>
        <translation>Vertrauen</translation>
    </message>
    <message>
        <source>Patience</source>
        <translation>Geduld</translation>
    </message>
    <message>
        <source>GENERAL MANAGER</source>
        <translation>SPORTDIREKTOR</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>Gehalt</translation>
    </message>
    <message>
        <source>Contract Expiry</source>
        <translation>Vertragsende</translation>
    </message>
    <message>
        <source>HEAD COACH</source>
        <translation>CHEFTRAINER</translation>
    </message>
    <message>
        <source>STAFF FINANCES</source>
        <translation>FINANZEN DES STABS</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>Gehälter</translation>
    </message>
    <message>
        <source>Compensation</source>
        <translation>Abfindungen</translation>
    </message>
    <message>
        <source>Money Spare</source>
        <translation>Verfügbares Geld</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Scouting</source>
        <translation>Scouting</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>%1 STAFF</source>
        <translation>BETREUERSTAB %1</translation>
    </message>
    <message>
        <source>AVAILABLE STAFF</source>
        <translation>VERFÜGBARE BETREUER</translation>
    </message>
    <message>
        <source>Release Scout</source>
        <translation>Scout entlassen</translation>
    </message>
    <message>
        <source>Release Head Coach</source>
        <translation>Cheftrainer entlassen</translation>
    </message>
    <message>
        <source>Release Assistant Coach</source>
        <translation>Co-Trainer entlassen</translation>
    </message>
    <message>
        <source>Hire Scout</source>
        <translation>Scout einstellen</translation>
    </message>
    <message>
        <source>Hire Assistant Coach</source>
        <translation>Co-Trainer einstellen</translation>
    </message>
</context>
<context>
    <name>TeamTransactionsScreen</name>
    <message>
        <source>Free Agent</source>
        <translation>Vereinslos</translation>
    </message>
    <message>
        <source>Picked from Waiver</source>
        <translation>Vom Waiver geholt</translation>
    </message>
    <message>
        <source>Retired</source>
        <translation>Im Ruhestand</translation>
    </message>
    <message>
        <source>Becomes Free Agent</source>
        <translation>Wird Free Agent</translation>
    </message>
    <message>
        <source>Contract Extension</source>
        <translation>Vertragsverlängerung</translation>
    </message>
    <message>
        <source>To Injury Reserve List</source>
        <translation>Auf die Verletztenliste</translation>
    </message>
    <message>
        <source>From Injury Reserve List</source>
        <translation>Von der Verletztenliste</translation>
    </message>
    <message>
        <source>Tryout Player</source>
        <translation>Probespieler</translation>
    </message>
    <message>
        <source>OLD TEAM</source>
        <translation>ALTES TEAM</translation>
    </message>
    <message>
        <source>NEW TEAM</source>
        <translation>NEUES TEAM</translation>
    </message>
    <message>
        <source>TRANSACTION</source>
        <translation>TRANSAKTION</translation>
    </message>
    <message>
        <source>Contract Ext. - %1 / %2</source>
        <translation>Vertragsverl. – %1 / %2</translation>
    </message>
</context>
<context>
    <name>TextEngine</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Championship</source>
        <translation>Meisterschaft</translation>
    </message>
    <message>
        <source>Finals</source>
        <translation>Finale</translation>
    </message>
    <message>
        <source>%1 year</source>
        <translation>%1 Jahr</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 Jahre</translation>
    </message>
</context>
<context>
    <name>TradeOfferScreen</name>
    <message>
        <source>Choose the club to trade with first.</source>
        <translation>Wählen Sie zuerst den Klub, mit dem Sie tauschen wollen.</translation>
    </message>
    <message>
        <source>%1 - Pos: %2 - Age: %3 - Contract: %4 - Length: %5</source>
        <translation>%1 – Pos.: %2 – Alter: %3 – Vertrag: %4 – Laufzeit: %5</translation>
    </message>
    <message>
        <source>Offer Trade</source>
        <translation>Trade anbieten</translation>
    </message>
    <message>
        <source>Finalize Trade</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>Force Trade</source>
        <translation>Trade erzwingen</translation>
    </message>
    <message>
        <source>TRADE INFO</source>
        <translation>TRADE-INFO</translation>
    </message>
    <message>
        <source>Select Team</source>
        <translation>Team wählen</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>%1 OFFER:</source>
        <translation>ANGEBOT %1:</translation>
    </message>
    <message>
        <source>Rights: </source>
        <translation>Rechte: </translation>
    </message>
    <message>
        <source>Add Player</source>
        <translation>Spieler hinzufügen</translation>
    </message>
    <message>
        <source>Add Rights</source>
        <translation>Rechte hinzufügen</translation>
    </message>
    <message>
        <source>Add Pick</source>
        <translation>Pick hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>The offer is far too weak and you have to offer much more.</source>
        <translation>Das Angebot ist viel zu schwach, da musst du deutlich mehr bieten.</translation>
    </message>
    <message>
        <source>The offer is too weak. You have to increase your offer to make this possible.</source>
        <translation>Das Angebot ist zu schwach. Du musst nachlegen, damit das klappt.</translation>
    </message>
    <message>
        <source>This is an interesting offer but you have to increase your offer a little.</source>
        <translation>Ein interessantes Angebot, aber ein bisschen musst du noch drauflegen.</translation>
    </message>
    <message>
        <source>Ok, let&apos;s make a deal.</source>
        <translation>Okay, wir sind uns einig.</translation>
    </message>
    <message>
        <source>Please finalize the trade.</source>
        <translation>Bitte schließe den Trade ab.</translation>
    </message>
    <message>
        <source>Please make your trade offer!</source>
        <translation>Bitte mach dein Angebot!</translation>
    </message>
    <message>
        <source>This offer is accepted!</source>
        <translation>Das Angebot ist angenommen!</translation>
    </message>
    <message>
        <source>This offer is void: a club of it no longer exists.</source>
        <translation>Das Angebot ist hinfällig: ein beteiligter Verein existiert nicht mehr.</translation>
    </message>
    <message>
        <source>This offer is void: a player, a right or a pick of it has changed clubs since.</source>
        <translation>Das Angebot ist hinfällig: ein Spieler, ein Recht oder ein Pick hat inzwischen den Verein gewechselt.</translation>
    </message>
    <message>
        <source>This offer is void: the %1 no longer have the money for it.</source>
        <translation>Das Angebot ist hinfällig: die %1 haben das Geld dafür nicht mehr.</translation>
    </message>
    <message>
        <source>This offer is void: trading is closed in the %1.</source>
        <translation>Das Angebot ist hinfällig: in der %1 sind keine Trades mehr möglich.</translation>
    </message>
    <message>
        <source>Trade Offer</source>
        <translation>Tauschangebot</translation>
    </message>
    <message numerus="yes">
        <source>Your offer has been sent to the %1.
Their answer will reach you in %n day(s).</source>
        <translation>
            <numerusform>Dein Angebot wurde an die %1 geschickt.
Die Antwort erreicht dich in %n Tag.</numerusform>
            <numerusform>Dein Angebot wurde an die %1 geschickt.
Die Antwort erreicht dich in %n Tagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The transfer fee is agreed. You may now offer %1 a contract.</source>
        <translation>Die Ablöse ist vereinbart. Du kannst %1 jetzt einen Vertrag anbieten.</translation>
    </message>
    <message>
        <source>The trade between the %1 and the %2 is complete.</source>
        <translation>Der Tausch zwischen den %1 und den %2 ist perfekt.</translation>
    </message>
    <message>
        <source>To the %1: %2</source>
        <translation>An die %1: %2</translation>
    </message>
    <message>
        <source>The trade could not be carried out.</source>
        <translation>Der Tausch konnte nicht durchgeführt werden.</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Tausch</translation>
    </message>
    <message>
        <source>Money: %1</source>
        <translation>Geld: %1</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>%1 is using his No Trade Clause!</source>
        <translation>%1 macht von seiner No-Trade-Klausel Gebrauch!</translation>
    </message>
    <message>
        <source>%1 have already %2 players under contract.</source>
        <translation>%1 haben bereits %2 Spieler unter Vertrag.</translation>
    </message>
</context>
<context>
    <name>TrainingScreen</name>
    <message>
        <source>Physical</source>
        <translation>Physisch</translation>
    </message>
    <message>
        <source>Offense</source>
        <translation>Offensive</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Verteidiger</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Schuss</translation>
    </message>
    <message>
        <source>Technique</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Tactic</source>
        <translation>Taktik</translation>
    </message>
    <message>
        <source>Goalie Physical</source>
        <translation>Torhüter Athletik</translation>
    </message>
    <message>
        <source>Goalie Technique</source>
        <translation>Torhüter Technik</translation>
    </message>
    <message>
        <source>ROSTER</source>
        <translation>KADER</translation>
    </message>
    <message>
        <source>LINEUP</source>
        <translation>REIHEN</translation>
    </message>
    <message>
        <source>TACTICS</source>
        <translation>TAKTIK</translation>
    </message>
    <message>
        <source>NO INFO AVAILABLE</source>
        <translation>KEINE ANGABEN VERFÜGBAR</translation>
    </message>
    <message>
        <source>Regular Season</source>
        <translation>Hauptrunde</translation>
    </message>
    <message>
        <source>Playoffs</source>
        <translation>Playoffs</translation>
    </message>
    <message>
        <source>SCHEDULE</source>
        <translation>PLAN</translation>
    </message>
    <message>
        <source>INTENSITY</source>
        <translation>INTENSITÄT</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>GESAMT</translation>
    </message>
    <message>
        <source>ASSISTANT COACH</source>
        <translation>CO-TRAINER</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Plan:</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensität:</translation>
    </message>
    <message>
        <source>Assistant Coach: %1</source>
        <translation>Co-Trainer: %1</translation>
    </message>
    <message>
        <source>Assign %1</source>
        <translation>%1 einsetzen</translation>
    </message>
</context>
<context>
    <name>TransferCenterScreen</name>
    <message>
        <source>FREE AGENTS</source>
        <translation>VEREINSLOSE</translation>
    </message>
    <message>
        <source>FA SIGNINGS BY TEAM</source>
        <translation>FA-ZUGÄNGE JE TEAM</translation>
    </message>
    <message>
        <source>Press ESC or click to stop sim!</source>
        <translation>ESC oder Klick hält an!</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTER</translation>
    </message>
    <message>
        <source>FINANCES</source>
        <translation>FINANZEN</translation>
    </message>
    <message>
        <source>Player Payroll</source>
        <translation>Spielergehälter</translation>
    </message>
    <message>
        <source>Offered Contracts</source>
        <translation>Angebote</translation>
    </message>
    <message>
        <source>Money for FAs</source>
        <translation>Geld für Free Agents</translation>
    </message>
    <message>
        <source>Payroll Active Roster</source>
        <translation>Gehälter Kader</translation>
    </message>
    <message>
        <source>Salary Cap</source>
        <translation>Gehaltsobergrenze</translation>
    </message>
    <message>
        <source>Offered Cap Hit</source>
        <translation>Angeb. Cap Hit</translation>
    </message>
    <message>
        <source>Salary Cap Spare</source>
        <translation>Platz unter Cap</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATUM</translation>
    </message>
    <message>
        <source>SIGNINGS</source>
        <translation>VERPFLICHTUNGEN</translation>
    </message>
    <message>
        <source>TEAM</source>
        <translation>TEAM</translation>
    </message>
    <message>
        <source>ANNUAL</source>
        <translation>JÄHRLICH</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>GESAMT</translation>
    </message>
    <message>
        <source>YEARS</source>
        <translation>JAHRE</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>OPEN OFFERS</source>
        <translation>OFFENE ANGEBOTE</translation>
    </message>
    <message>
        <source>TOP</source>
        <translation>TOP</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>AKTIV</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>Remove From Shortlist</source>
        <translation>Von Beobachtungsliste nehmen</translation>
    </message>
    <message>
        <source>Add To Shortlist</source>
        <translation>Auf Beobachtungsliste</translation>
    </message>
    <message>
        <source>Offer Contract</source>
        <translation>Vertrag anbieten</translation>
    </message>
    <message>
        <source>Remove Offer</source>
        <translation>Angebot zurückziehen</translation>
    </message>
    <message>
        <source>New Offer</source>
        <translation>Neues Angebot</translation>
    </message>
</context>
<context>
    <name>TransferSummaryScreen</name>
    <message>
        <source>TEAMS / VALUE GAINED</source>
        <translation>TEAMS / GEWONNENER WERT</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Tausch</translation>
    </message>
    <message>
        <source>Free agency</source>
        <translation>Free Agency</translation>
    </message>
    <message>
        <source> Player Added</source>
        <translation> Neuzugang</translation>
    </message>
    <message>
        <source> Player Lost</source>
        <translation> Abgang</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Val.</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>  Total: %1</source>
        <translation>  Gesamt: %1</translation>
    </message>
    <message>
        <source>  Total: %1 Players</source>
        <translation>  Gesamt: %1 Spieler</translation>
    </message>
</context>
<context>
    <name>UnsignedDrafteesScreen</name>
    <message>
        <source>FILTER</source>
        <translation>FILTER</translation>
    </message>
</context>
<context>
    <name>UpperArea</name>
    <message>
        <source>In a game of several managers only a commissioner plays the days on: tick &quot;Commissioner Mode&quot; in the Manager Options.</source>
        <translation>In einem Spiel mehrerer Manager spielt nur ein Kommissar die Tage weiter: Setze den Haken bei „Kommissar-Modus“ in den Manager-Optionen.</translation>
    </message>
    <message>
        <source>Search player</source>
        <translation>Spieler suchen</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>SPIELEN</translation>
    </message>
    <message>
        <source>GAME</source>
        <translation>SPIEL</translation>
    </message>
    <message>
        <source>LOADED GAME:</source>
        <translation>SPIELSTAND:</translation>
    </message>
    <message>
        <source>UNEMPLOYED</source>
        <translation>ARBEITSLOS</translation>
    </message>
    <message>
        <source>Free Agent</source>
        <translation>Vereinslos</translation>
    </message>
    <message>
        <source>GAME SETUP</source>
        <translation>OPTIONEN</translation>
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
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>You have to answer a PM!</source>
        <translation>Du musst eine persönliche Nachricht beantworten!</translation>
    </message>
    <message>
        <source>Auto-Save</source>
        <translation>Automatisch speichern</translation>
    </message>
    <message>
        <source>Back to the previous screen</source>
        <translation>Zurück zum vorigen Bildschirm</translation>
    </message>
    <message>
        <source>Forward to the next screen</source>
        <translation>Weiter zum nächsten Bildschirm</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Search for a player</source>
        <translation>Spieler suchen</translation>
    </message>
    <message>
        <source>%1 is claimed by the %2</source>
        <translation>%1 wurde von den %2 geholt</translation>
    </message>
    <message>
        <source>You have successfully claimed %1</source>
        <translation>Du hast %1 erfolgreich geholt</translation>
    </message>
    <message>
        <source>You need a least %1 player(s) under the age of %2</source>
        <translation>Du brauchst mindestens %1 Spieler unter %2 Jahren</translation>
    </message>
    <message>
        <source>%1 has a day-to-day injury! Please check your lineup.</source>
        <translation>%1 ist leicht verletzt! Bitte prüfe deine Aufstellung.</translation>
    </message>
    <message>
        <source>%1 is injured! Please check your lineup.</source>
        <translation>%1 ist verletzt! Bitte prüfe deine Aufstellung.</translation>
    </message>
    <message>
        <source>%1 is ready to return from the injury list!</source>
        <translation>%1 kann von der Verletztenliste zurückkehren!</translation>
    </message>
    <message>
        <source>%1 has returned from the injury list!</source>
        <translation>%1 ist von der Verletztenliste zurück!</translation>
    </message>
    <message>
        <source>%1 was called up to %2! Please check your roster.</source>
        <translation>%1 wurde zu den %2 hochgezogen! Bitte prüfe deinen Kader.</translation>
    </message>
    <message>
        <source>%1 has sent down %2! Please check your roster.</source>
        <translation>Die %1 haben %2 zurückgeschickt! Bitte prüfe deinen Kader.</translation>
    </message>
    <message>
        <source>It&apos;s draft day in the %1. Please finish the draft.</source>
        <translation>Heute ist Drafttag in der %1. Bitte schließe den Draft ab.</translation>
    </message>
    <message>
        <source>Waiver!</source>
        <translation>Waiver!</translation>
    </message>
    <message>
        <source>Contract Extensions!</source>
        <translation>Vertragsverlängerungen!</translation>
    </message>
    <message>
        <source>It&apos;s now possible to extend expiring contracts.</source>
        <translation>Auslaufende Verträge können jetzt verlängert werden.</translation>
    </message>
    <message>
        <source>Not enough players to create a proper lineup.</source>
        <translation>Nicht genug Spieler für eine vollständige Aufstellung.</translation>
    </message>
    <message>
        <source>Your lineup has open spots. Please review your lineup.</source>
        <translation>Deine Aufstellung hat Lücken. Bitte überprüfe sie.</translation>
    </message>
    <message>
        <source>Your lineup contains injured players. Please review your lineup.</source>
        <translation>In deiner Aufstellung stehen verletzte Spieler. Bitte überprüfe sie.</translation>
    </message>
    <message>
        <source>Your lineup cannot be played as it stands. Please review your lineup.</source>
        <translation>Deine Aufstellung kann so nicht gespielt werden. Bitte überprüfe sie.</translation>
    </message>
    <message>
        <source>Too many players on the Active Roster</source>
        <translation>Zu viele Spieler im aktiven Kader</translation>
    </message>
    <message>
        <source>Too many players on the Protected List</source>
        <translation>Zu viele Spieler auf der Schutzliste</translation>
    </message>
    <message>
        <source>Your Payroll exceeds the Salary Cap</source>
        <translation>Deine Gehälter überschreiten die Gehaltsobergrenze</translation>
    </message>
    <message>
        <source>Your Payroll is below the Salary Floor</source>
        <translation>Deine Gehälter liegen unter der Gehaltsuntergrenze</translation>
    </message>
    <message>
        <source>Too many foreigners on the Active Roster</source>
        <translation>Zu viele Ausländer im aktiven Kader</translation>
    </message>
    <message>
        <source>Insufficient number of prospects!</source>
        <translation>Zu wenige Talente!</translation>
    </message>
    <message>
        <source>Please check your PMs!</source>
        <translation>Bitte sieh in deine Nachrichten!</translation>
    </message>
    <message>
        <source>You have been released!</source>
        <translation>Du wurdest entlassen!</translation>
    </message>
    <message>
        <source>You have received a trade offer. Please check your pms!</source>
        <translation>Du hast ein Tauschangebot erhalten. Bitte sieh in deine Nachrichten!</translation>
    </message>
    <message>
        <source>Expansion Draft!</source>
        <translation>Expansion Draft!</translation>
    </message>
    <message>
        <source>Please select the players you want to protect.</source>
        <translation>Bitte wähle die Spieler, die du schützen willst.</translation>
    </message>
    <message>
        <source>Release Players!</source>
        <translation>Spieler entlassen!</translation>
    </message>
    <message>
        <source>Please select the players you want to release.</source>
        <translation>Bitte wähle die Spieler, die du entlassen willst.</translation>
    </message>
    <message>
        <source>Initial Draft!</source>
        <translation>Gründungsdraft!</translation>
    </message>
    <message>
        <source>The Initial Draft is today. Please finish the draft.</source>
        <translation>Heute ist der Gründungsdraft. Bitte schließe den Draft ab.</translation>
    </message>
    <message>
        <source>The Expansion Draft is today. Please finish the draft.</source>
        <translation>Heute ist der Expansion Draft. Bitte schließe den Draft ab.</translation>
    </message>
    <message>
        <source>Contract Maximum limit exceeded</source>
        <translation>Höchstgrenze für Verträge überschritten</translation>
    </message>
    <message>
        <source>None.</source>
        <translation>Keines.</translation>
    </message>
    <message>
        <source>NONE.</source>
        <translation>KEINES.</translation>
    </message>
    <message>
        <source>Your lineup is not complete for today&apos;s game:</source>
        <translation>Deine Aufstellung für das heutige Spiel ist nicht vollständig:</translation>
    </message>
    <message>
        <source>Your assistant cannot fill every spot of the lineup:</source>
        <translation>Dein Assistent kann nicht jede Position der Aufstellung besetzen:</translation>
    </message>
</context>
<context>
    <name>WorldScreen</name>
    <message>
        <source>EXPLORE WORLD</source>
        <translation>WELT ERKUNDEN</translation>
    </message>
    <message>
        <source>Nation</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Abbr</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Continent</source>
        <translation>Kontinent</translation>
    </message>
    <message>
        <source>Population</source>
        <translation>Einwohner</translation>
    </message>
    <message>
        <source>Leagues</source>
        <translation>Ligen</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
</context>
<context>
    <name>ManagerJobs</name>
    <message>
        <source>The active manager cannot be removed.</source>
        <translation>Der aktive Manager kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The game needs at least one human manager.</source>
        <translation>Die Partie braucht mindestens einen menschlichen Manager.</translation>
    </message>
    <message>
        <source>Another human manager runs this club.</source>
        <translation>Ein anderer menschlicher Manager führt diesen Verein.</translation>
    </message>
</context>
<context>
    <name>ShippedSets</name>
    <message>
        <source>Opening day of the %1-%2 season: every club ready for its first game, the rosters set, the schedule ahead.</source>
        <translation>Der erste Spieltag der Saison %1-%2: alle Vereine bereit für ihr erstes Spiel, die Kader stehen, der Spielplan liegt vor ihnen.</translation>
    </message>
    <message>
        <source>The %1-%2 season as of 5 March: the standings taking shape, the trading deadline near, the playoff race on.</source>
        <translation>Die Saison %1-%2 am 5. März: die Tabelle nimmt Gestalt an, die Trade-Deadline naht, das Rennen um die Playoffs läuft.</translation>
    </message>
</context>
<context>
    <name>CompetitionMoves</name>
    <message>
        <source>There is no such competition to delete.</source>
        <translation>Diesen Wettbewerb gibt es nicht mehr zu löschen.</translation>
    </message>
    <message>
        <source>Only a manager in commissioner mode can change the league: switch it on in the manager options.</source>
        <translation>Nur ein Manager im Kommissar-Modus kann die Liga ändern: Schalten Sie ihn in den Manager-Optionen ein.</translation>
    </message>
    <message>
        <source>Competitions can be deleted only in the off-season, after the playoffs.</source>
        <translation>Wettbewerbe können nur in der Saisonpause nach den Playoffs gelöscht werden.</translation>
    </message>
    <message>
        <source>There is no such league.</source>
        <translation>Diese Liga gibt es nicht.</translation>
    </message>
    <message>
        <source>Competitions can be created and removed only in the off-season, after the playoffs.</source>
        <translation>Wettbewerbe können nur in der Saisonpause nach den Playoffs angelegt und entfernt werden.</translation>
    </message>
    <message>
        <source>Pre-Playoffs</source>
        <translation>Pre-Playoffs</translation>
    </message>
    <message>
        <source>Playoffs</source>
        <translation>Playoffs</translation>
    </message>
    <message>
        <source>Relegation</source>
        <translation>Relegation</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Turnier</translation>
    </message>
</context>
<context>
    <name>TrainingSchedules</name>
    <message>
        <source>Offensive Skill / Offensive Mental</source>
        <translation>Off. Technik / Off. Mental</translation>
    </message>
    <message>
        <source>Offensive Skill / Defensive Skill</source>
        <translation>Off. Technik / Def. Technik</translation>
    </message>
    <message>
        <source>Offensive Skill / Defensive Mental</source>
        <translation>Off. Technik / Def. Mental</translation>
    </message>
    <message>
        <source>Offensive Mental / OffensiveSkill</source>
        <translation>Off. Mental / Off. Technik</translation>
    </message>
    <message>
        <source>Offensive Mental / Defensive Skill</source>
        <translation>Off. Mental / Def. Technik</translation>
    </message>
    <message>
        <source>Offensive Mental / Defensive Mental</source>
        <translation>Off. Mental / Def. Mental</translation>
    </message>
    <message>
        <source>Defensive Skill / Defensive Mental</source>
        <translation>Def. Technik / Def. Mental</translation>
    </message>
    <message>
        <source>Defensive Skill / Offensive Skill</source>
        <translation>Def. Technik / Off. Technik</translation>
    </message>
    <message>
        <source>Defensive Skill / Offensive Mental</source>
        <translation>Def. Technik / Off. Mental</translation>
    </message>
    <message>
        <source>Defensive Mental / Defensive Skill</source>
        <translation>Def. Mental / Def. Technik</translation>
    </message>
    <message>
        <source>Defensive Mental / Offensive Skill</source>
        <translation>Def. Mental / Off. Technik</translation>
    </message>
    <message>
        <source>Defensive Mental / Offensive Mental</source>
        <translation>Def. Mental / Off. Mental</translation>
    </message>
    <message>
        <source>Goalie Skill / Goalie Mental</source>
        <translation>T. Technik / T. Mental</translation>
    </message>
    <message>
        <source>Goalie Mental / Goalie Skill</source>
        <translation>T. Mental / T. Technik</translation>
    </message>
</context>
<context>
    <name>TransactionLog</name>
    <message>
        <source>Drafted</source>
        <translation>Gedraftet</translation>
    </message>
    <message>
        <source>Extension Signed</source>
        <translation>Vertrag verlängert</translation>
    </message>
    <message>
        <source>FROM JUNIOR</source>
        <translation>AUS DEM JUNIORENTEAM</translation>
    </message>
    <message>
        <source>FROM LOAN</source>
        <translation>ZURÜCK VON DER LEIHE</translation>
    </message>
    <message>
        <source>Free Agent Signing</source>
        <translation>Free Agent verpflichtet</translation>
    </message>
    <message>
        <source>From Injury List</source>
        <translation>Von der Verletztenliste</translation>
    </message>
    <message>
        <source>From Reserve</source>
        <translation>Aus der Reserve</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Wechsel</translation>
    </message>
    <message>
        <source>New FA</source>
        <translation>Neuer Free Agent</translation>
    </message>
    <message>
        <source>New Free Agent 1</source>
        <translation>Neuer Free Agent (nächster Verein)</translation>
    </message>
    <message>
        <source>New Free Agent 2</source>
        <translation>Neuer Free Agent</translation>
    </message>
    <message>
        <source>Picked From Waiver</source>
        <translation>Vom Waiver geholt</translation>
    </message>
    <message>
        <source>Player Promoted</source>
        <translation>Hochgezogen</translation>
    </message>
    <message>
        <source>Player Promoted (Emer. Call up)</source>
        <translation>Hochgezogen (Notfall)</translation>
    </message>
    <message>
        <source>Sent Down</source>
        <translation>Heruntergeschickt</translation>
    </message>
    <message>
        <source>Sent To Reserve</source>
        <translation>In die Reserve geschickt</translation>
    </message>
    <message>
        <source>Signed with Termination Clause</source>
        <translation>Mit Ausstiegsklausel verpflichtet</translation>
    </message>
    <message>
        <source>To Injury List</source>
        <translation>Auf die Verletztenliste</translation>
    </message>
    <message>
        <source>To Reserve List</source>
        <translation>Auf die Reserveliste</translation>
    </message>
    <message>
        <source>To Reserve List 3</source>
        <translation>Zurück auf die Reserveliste (Notfall)</translation>
    </message>
    <message>
        <source>Tryout Signing</source>
        <translation>Probevertrag</translation>
    </message>
</context>
</TS>
